/*
 * Assembles the level builder scene from one table of brick shapes. Each shape becomes a brick
 * with an end marker, and these bricks serve as the catalogue, as the builders' layouts and as the
 * parts of the hand-made levels. Build registers the brick types first, then makes the catalogue,
 * the builders that use it, and last the manager with its buttons. The templates stay inactive,
 * while the manager is activated once its fields are filled, and a first level is spawned right
 * after that.
 */
#include "devtools/level_builder_demo/LevelBuilderDemoScene.h"

#include "devtools/level_builder_demo/DEMO_LevelManager.h"

#include "devtools/sample_ui/SampleUi.h"

#include "procedural/level_builder/BricksData.h"
#include "procedural/level_builder/LevelBrick.h"
#include "procedural/level_builder/LevelBrickPlacer.h"
#include "procedural/level_builder/SubstitutionLevelBuilder.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvo::LevelBuilder::Demo {
using namespace Samples::SampleUi;
using T = LevelBrickTypes;

namespace {
// End is the offset from the brick's start to its end, in the brick's own space, and EndYaw is how
// far, in degrees, the path has turned by then. Turn_A enters along z and leaves 3 to the side and
// 3 further on, facing along x.
struct BrickShape {
	const char* Name;
	T Type;
	Engine::Vector3 End;
	float EndYaw;
	Engine::Color Colour;
};
// Type and shape are separate: Straight, Turn and Step have two variants each, Start has one. The
// layouts and hand-made levels pick entries by Name, so renaming one means changing those lists
// too.
const BrickShape CATALOGUE[] = {
    {"Start_A", T::Start, {0, 0, 4}, 0, {0.3f, 0.75f, 0.4f, 1}},
    {"Straight_A", T::Straight, {0, 0, 6}, 0, {0.55f, 0.55f, 0.6f, 1}},
    {"Straight_B", T::Straight, {0, 0, 10}, 0, {0.45f, 0.45f, 0.5f, 1}},
    {"Turn_A", T::Turn, {3, 0, 3}, 90, {0.9f, 0.6f, 0.25f, 1}},
    {"Turn_B", T::Turn, {-3, 0, 3}, -90, {0.9f, 0.45f, 0.2f, 1}},
    {"Step_A", T::Step, {0, 1, 6}, 0, {0.35f, 0.5f, 0.85f, 1}},
    {"Step_B", T::Step, {0, 2, 6}, 0, {0.3f, 0.4f, 0.75f, 1}},
};

Engine::SceneObject& Child(const std::string& name, Engine::SceneObject& parent) {
	Engine::SceneObject& child = Engine::SceneObject::Create(name);
	child.transform().SetParent(&parent.transform(), false);
	return child;
}

// A slab from the brick's start to its end marker, in the brick's colour.
LevelBrick& MakeBrick(const BrickShape& shape, Engine::SceneObject* parent) {
	Engine::SceneObject& root = Engine::SceneObject::Create(shape.Name);
	if (parent != nullptr) {
		root.transform().SetParent(&parent->transform(), false);
	}
	Engine::SceneObject& end = Child("End", root);
	// The marker carries both position and yaw, because the next brick needs to know where to
	// start and which way to face.
	end.transform().SetLocalPosition(shape.End);
	end.transform().SetLocalEulerAngles({0.0f, shape.EndYaw, 0.0f});
	Engine::SceneObject& slab = Child("Slab", root);
	// The box is centred on its own origin, so half of End puts it in the middle: Straight_A has
	// its centre at z = 3 and a length of 6, covering z = 0 to 6.
	slab.transform().SetLocalPosition(shape.End * 0.5f);
	slab.AddComponent<Engine::MeshFilter>().SetMesh(
	    Engine::PrimitiveMesh::Box({2.0f, 0.3f, std::max(2.0f, shape.End.magnitude())}));
	slab.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Coloured(shape.Colour));
	LevelBrick& brick = root.AddComponent<LevelBrick>();
	// The index is the enum's own value, the same number that RegisterLevelBrickTypes pairs with
	// the type's name.
	brick.SetLevelBrickTypeIndex(static_cast<int>(shape.Type));
	brick.SetEndBrickTransform(&end.transform());
	return brick;
}

const BrickShape& Shape(const char* name) {
	for (const BrickShape& shape : CATALOGUE) {
		// Compares the characters; two const char pointers would compare by address. A name that
		// is not in the table falls through to the first entry, Start_A.
		if (std::string_view(shape.Name) == name) {
			return shape;
		}
	}
	return CATALOGUE[0];
}

// A template of its own: inactive, so it neither shows nor wakes.
Engine::SceneObject& Template(const std::string& name) {
	Engine::SceneObject& object = Engine::SceneObject::Create(name);
	object.SetActive(false);
	return object;
}

// A layout for the builder: its placer lists one brick per type, in order.
Engine::SceneObject& Layout(const std::string& name, const std::vector<const char*>& bricks) {
	Engine::SceneObject& root = Template(name);
	Engine::SceneObject& placerObject = Child("Bricks", root);
	LevelBrickPlacer::BrickList list;
	for (const char* brick : bricks) {
		// Each brick is a child of the placer's object and also an entry in its list, in the order
		// given; that order is the layout's sequence.
		list.emplace_back(MakeBrick(Shape(brick), &placerObject));
	}
	placerObject.AddComponent<LevelBrickPlacer>().SetLevelBricks(list);
	return root;
}

// A level laid out by hand: each brick starts where the one before it ends.
Engine::SceneObject& HandMade(const std::string& name, const std::vector<const char*>& bricks) {
	Engine::SceneObject& root = Template(name);
	Engine::Vector3 at = Engine::Vector3::zero;
	Engine::Quaternion facing = Engine::Quaternion::identity;
	for (const char* brick : bricks) {
		const BrickShape& shape = Shape(brick);
		LevelBrick& placed = MakeBrick(shape, &root);
		placed.transform().SetLocalPosition(at);
		placed.transform().SetLocalRotation(facing);
		// The position must advance before facing turns, because End is measured in the brick's
		// own space. In HandMadeDefault, Turn_A starts at (0, 0, 14) and ends at (3, 0, 17); with
		// the turn applied first it would end at (3, 0, 11). The Straight_A after it faces along x
		// and runs to (9, 0, 17).
		at = at + facing * shape.End;
		facing = facing * Engine::Quaternion::Euler({0.0f, shape.EndYaw, 0.0f});
	}
	return root;
}

SubstitutionLevelBuilder& MakeBuilder(const std::string& name, const BricksData& catalogue,
                                      const Engine::SceneObject& shell, const Engine::SceneObject& layout) {
	Engine::SceneObject& object = Engine::SceneObject::Create(name);
	// Inactive while the catalogue, shell and layout are set, so the builder does not wake without
	// them.
	object.SetActive(false);
	SubstitutionLevelBuilder& builder = object.AddComponent<SubstitutionLevelBuilder>();
	builder.SetBricksData(catalogue);
	builder.SetLevelTemplate(&shell);
	builder.SetSubstitutionLevels({&layout});
	object.SetActive(true);
	return builder;
}
} // namespace

DEMO_LevelManager& LevelBuilderDemoScene::Build() {
	// Comes before the first brick is made, since bricks carry type indexes that these registered
	// names describe.
	RegisterLevelBrickTypes();
	Engine::Camera& camera = Engine::SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();
	camera.transform().SetPosition({-5.0f, 38.0f, -8.0f});
	camera.transform().LookAt({-5.0f, 0.0f, 16.0f});
	camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
	camera.SetBackgroundColor(BACKGROUND);
	Engine::SceneObject& light = Engine::SceneObject::Create("Light");
	light.AddComponent<Engine::Light>();
	light.transform().SetEulerAngles({55.0f, -30.0f, 0.0f});

	Engine::SceneObject& catalogueRoot = Template("Catalogue");
	std::vector<const LevelBrick*> variants;
	for (const BrickShape& shape : CATALOGUE) {
		// The catalogue's bricks live under their own inactive root, apart from the copies that
		// MakeBrick makes for the layouts and hand-made levels.
		variants.push_back(&MakeBrick(shape, &catalogueRoot));
	}
	BricksData catalogue;
	catalogue.ImportLevelBricks(variants);
	// Active, as its copies must be: it holds nothing to show.
	Engine::SceneObject& shell = Engine::SceneObject::Create("LevelShell");
	// The shell has a placer with no bricks yet, on a child named as in the layouts.
	Child("Bricks", shell).AddComponent<LevelBrickPlacer>();
	SubstitutionLevelBuilder& defaultBuilder =
	    MakeBuilder("DefaultBuilder", catalogue, shell,
	                Layout("Meadow", {"Start_A", "Straight_A", "Turn_A", "Straight_A", "Step_A"}));
	SubstitutionLevelBuilder& bonusBuilder =
	    MakeBuilder("BonusBuilder", catalogue, shell, Layout("Canyon", {"Start_A", "Step_A", "Straight_A", "Step_A"}));

	Engine::Transform& canvas = MakeCanvas().transform();
	Engine::SceneObject& object = Engine::SceneObject::Create("DEMO_LevelManager");
	// Awake subscribes only to buttons that are already set, so the object stays inactive until
	// all four are assigned.
	object.SetActive(false);
	DEMO_LevelManager& manager = object.AddComponent<DEMO_LevelManager>();
	manager.m_DefaultHandMadeLevel = &HandMade("HandMadeDefault", {"Start_A", "Straight_B", "Turn_A", "Straight_A"});
	manager.m_BonusHandMadeLevel = &HandMade("HandMadeBonus", {"Start_A", "Step_B", "Turn_B", "Step_A"});
	manager.m_DefaultLevelBuilder = &defaultBuilder;
	manager.m_BonusLevelBuilder = &bonusBuilder;
	manager.m_DefaultHandMadeLevelButton = &MakeButton(canvas, "Hand-made", At(-95.0f, -270.0f, 170.0f, 44.0f));
	manager.m_DefaultProceduralLevelButton = &MakeButton(canvas, "Procedural", At(95.0f, -270.0f, 170.0f, 44.0f));
	manager.m_BonusHandMadeLevelButton = &MakeButton(canvas, "Bonus hand-made", At(-95.0f, -325.0f, 170.0f, 44.0f));
	manager.m_BonusProceduralLevelButton = &MakeButton(canvas, "Bonus procedural", At(95.0f, -325.0f, 170.0f, 44.0f));
	object.SetActive(true);
	// Opens the scene with a level in place, built from the default seed of 1.
	manager.SpawnDefaultProceduralLevel();
	return manager;
}

void LevelBuilderDemoScene::Register() {
	Engine::SceneManager::RegisterScene(std::string(NAME), [] { static_cast<void>(Build()); });
}
} // namespace Tarvo::LevelBuilder::Demo
