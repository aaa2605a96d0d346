/*
 * Builds the level content shared by the tests: named templates, a catalogue of bricks, a
 * configured builder and a hash to compare finished levels. Templates are registered first;
 * prototypes are then fetched by name and handed to the catalogue and the builder. The bricks
 * differ in length, turn or rise, so choosing another one shifts whatever follows it. The hash
 * folds a whole level into one number, which makes two builds comparable without listing their
 * objects.
 */
#pragma once

#include "BrickFixtures.h"

#include "procedural/level_builder/BricksData.h"
#include "procedural/level_builder/SubstitutionLevelBuilder.h"

#include "engine/core/Prototypes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace Tarvo::LevelBuilder::Tests {
/// A template level: its placer's authored list holds one plain brick per type, in order.
inline Engine::SceneObject& MakeTemplateLevel(const std::string& name, const std::vector<LevelBrickTypes>& layout) {
	Engine::SceneObject& root = Engine::SceneObject::Create(name);
	Engine::SceneObject& placerObject = MakeChild("Placer", root);
	LevelBrickPlacer& placer = placerObject.AddComponent<LevelBrickPlacer>();
	LevelBrickPlacer::BrickList bricks;
	for (const LevelBrickTypes type : layout) {
		// Named by type index, so bricks of one type share a name: Forest has two called
		// "Layout3".
		LevelBrick& brick = MakeBrick("Layout" + std::to_string(TypeIndex(type)), type);
		brick.transform().SetParent(&placerObject.transform(), false);
		bricks.emplace_back(brick);
	}
	// Stores the list without placing anything, so the layout bricks keep the pose they were
	// created with.
	placer.SetLevelBricks(bricks);
	return root;
}

/// A catalogue brick whose randomizer shows one of three rocks.
inline Engine::SceneObject& MakeRockyStep(const std::string& name, const Engine::Vector3& end) {
	LevelBrick& brick = MakeBrick(name, LevelBrickTypes::Step, end);
	std::vector<Engine::Handle<Engine::SceneObject>> rocks;
	// Three rocks, not two, so that the randomizer needs a second draw to choose which one to
	// show.
	for (int i = 0; i < 3; ++i) {
		rocks.emplace_back(MakeChild("Rock" + std::to_string(i), brick.sceneObject()));
	}
	// Sits on a child next to the rocks, not above them, and reaches them through the handles set
	// below.
	LevelBrickRandomizer& randomizer = MakeChild("Rocks", brick.sceneObject()).AddComponent<LevelBrickRandomizer>();
	LevelBrickRandomizer::Settings settings;
	settings.Kind = LevelBrickRandomizer::Randomization::SetActive;
	settings.RandomizationPercentage = 100.0f;
	randomizer.SetSettings(settings);
	randomizer.SetObjectsToRandomize(rocks);
	return brick.sceneObject();
}

/// Templates: the shell "LevelShell", the levels "Forest" (Start, Straight, Turn, Straight, Step) and "Desert"
/// (Start, Step, Straight, Step), and the catalogue bricks named below.
inline void RegisterLevelTemplates() {
	using T = LevelBrickTypes;
	Engine::Templates::Register("LevelShell", []() -> Engine::SceneObject& {
		Engine::SceneObject& shell = Engine::SceneObject::Create("LevelShell");
		// The placer is on a child, so the shell's root has none of its own.
		MakeChild("Bricks", shell).AddComponent<LevelBrickPlacer>();
		return shell;
	});
	Engine::Templates::Register("Forest", []() -> Engine::SceneObject& {
		return MakeTemplateLevel("Forest", {T::Start, T::Straight, T::Turn, T::Straight, T::Step});
	});
	Engine::Templates::Register("Desert", []() -> Engine::SceneObject& {
		return MakeTemplateLevel("Desert", {T::Start, T::Step, T::Straight, T::Step});
	});
	Engine::Templates::Register("Start_A", []() -> Engine::SceneObject& {
		return MakeBrick("Start_A", T::Start, {0, 0, 4}).sceneObject();
	});
	Engine::Templates::Register("Straight_A", []() -> Engine::SceneObject& {
		return MakeBrick("Straight_A", T::Straight, {0, 0, 10}).sceneObject();
	});
	Engine::Templates::Register("Straight_B", []() -> Engine::SceneObject& {
		// 20 ahead against Straight_A's 10 and Straight_C's 30, so the position of the next brick
		// reveals which straight was used.
		return MakeBrick("Straight_B", T::Straight, {0, 0, 20}).sceneObject();
	});
	Engine::Templates::Register("Straight_C", []() -> Engine::SceneObject& {
		return MakeBrick("Straight_C", T::Straight, {0, 0, 30}).sceneObject();
	});
	Engine::Templates::Register("Turn_A", []() -> Engine::SceneObject& {
		return MakeBrick("Turn_A", T::Turn, {5, 0, 5}, {0, 90, 0}).sceneObject();
	});
	Engine::Templates::Register("Turn_B", []() -> Engine::SceneObject& {
		// The mirror image of Turn_A: 5 to the left and turned -90 degrees.
		return MakeBrick("Turn_B", T::Turn, {-5, 0, 5}, {0, -90, 0}).sceneObject();
	});
	Engine::Templates::Register("Step_A", []() -> Engine::SceneObject& { return MakeRockyStep("Step_A", {0, 1, 10}); });
	Engine::Templates::Register("Step_B", []() -> Engine::SceneObject& { return MakeRockyStep("Step_B", {0, 2, 10}); });
}

/// The prototypes' bricks of the named templates.
inline std::vector<const LevelBrick*> PrototypeBricks(const std::vector<std::string>& names) {
	std::vector<const LevelBrick*> bricks;
	for (const std::string& name : names) {
		// The result of Get is dereferenced at once, so each name must already be registered as a
		// template.
		bricks.push_back(Engine::Prototypes::Get(name)->GetComponent<LevelBrick>());
	}
	return bricks;
}

inline BricksData MakeCatalogue(const std::vector<std::string>& names) {
	BricksData catalogue;
	// Import order carries over: types appear in the order in which their first brick is named.
	catalogue.ImportLevelBricks(PrototypeBricks(names));
	return catalogue;
}

inline const std::vector<std::string>& AllCatalogueBricks() {
	// Built once and returned by reference. Reordering the names reorders the catalogue, and with
	// it what an index into it refers to.
	static const std::vector<std::string> names{"Start_A", "Straight_A", "Straight_B", "Straight_C",
	                                            "Turn_A",  "Turn_B",     "Step_A",     "Step_B"};
	return names;
}

/// A builder on its own object, with the shell and the given template levels.
inline SubstitutionLevelBuilder& MakeBuilder(const BricksData& catalogue, const std::vector<std::string>& levels) {
	SubstitutionLevelBuilder& builder = Engine::SceneObject::Create("Builder").AddComponent<SubstitutionLevelBuilder>();
	builder.SetBricksData(catalogue);
	builder.SetLevelTemplate(Engine::Prototypes::Get("LevelShell"));
	std::vector<const Engine::SceneObject*> templates;
	// Keeps the caller's order, so the first name becomes the first level template.
	for (const std::string& level : levels) {
		templates.push_back(Engine::Prototypes::Get(level));
	}
	builder.SetSubstitutionLevels(templates);
	return builder;
}

/// FNV-1a over the level's name and, depth first, every object's name, active flag and world pose and scale.
class LevelHash {
public:
	static std::uint64_t Of(const Engine::SceneObject& level) {
		LevelHash hash;
		// The root's name is hashed here and again as the first node of the tree; leaving either
		// out would change the hash values.
		hash.Add(level.name());
		hash.AddTree(level.transform());
		return hash.m_Value;
	}

private:
	// FNV-1a mixes the byte in before multiplying; swapping the two steps gives a different hash.
	// The product is meant to wrap at 64 bits.
	void AddByte(const std::uint8_t byte) { m_Value = (m_Value ^ byte) * 1099511628211ull; }
	void Add(const std::string& text) {
		for (const char c : text) {
			AddByte(static_cast<std::uint8_t>(c));
		}
		// Ends the text with a zero byte, so that "ab" followed by "c" doesn't hash like "a"
		// followed by "bc".
		AddByte(0);
	}
	void Add(const float value) {
		// Negative zero equals zero but has other bits, so both are hashed as plain 0. Other
		// values go in bit for bit, and the smallest rounding difference changes the hash.
		const std::uint32_t bits = std::bit_cast<std::uint32_t>(value == 0.0f ? 0.0f : value);
		// Lowest byte first by shifting, which doesn't depend on the machine's byte order: 1.0f
		// has the bits 0x3F800000 and goes in as 00, 00, 80, 3F.
		for (int shift = 0; shift < 32; shift += 8) {
			AddByte(static_cast<std::uint8_t>(bits >> shift));
		}
	}
	void AddTree(const Engine::Transform& node) {
		Add(node.sceneObject().name());
		// The object's own flag, so hiding a parent changes the parent's byte and not those of its
		// children.
		AddByte(node.sceneObject().activeSelf() ? 1 : 0);
		const Engine::Vector3 position = node.position();
		const Engine::Quaternion rotation = node.rotation();
		const Engine::Vector3 scale = node.lossyScale();
		// The order of these ten values is part of the hash. They are world values, so moving a
		// parent changes the hash of its children as well.
		for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w,
		                          scale.x, scale.y, scale.z}) {
			Add(value);
		}
		// Children are visited in sibling order, so the same objects attached in another order
		// hash differently.
		for (int i = 0; i < node.childCount(); ++i) {
			AddTree(*node.GetChild(i));
		}
	}

	// The standard 64-bit FNV starting value, which belongs with the multiplier in AddByte.
	std::uint64_t m_Value = 14695981039346656037ull;
};
} // namespace Tarvo::LevelBuilder::Tests
