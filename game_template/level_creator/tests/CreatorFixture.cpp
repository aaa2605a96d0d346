/*
 * Builds a small world for the creator tests: an inactive catalogue of brick models, a level
 * template with its builder, and a creator that uses both. UseMiddleTypes fills the catalogue and
 * must run before Create, or no brick has a model. Create then makes a level under a separate
 * root, and Types and Describe turn the result into values that tests can compare. Both follow
 * handles without a null check, so the level must still exist.
 */
#include "CreatorFixture.h"

#include "game_template/track_bricks/LevelBrickTypeNames.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <cstdio>

namespace Quennel::Programming::ProceduralGeneration::Testing {
namespace {
Engine::SceneObject& Child(const std::string& name, Engine::Transform& parent) {
	Engine::SceneObject& child = Engine::SceneObject::Create(name);
	child.transform().SetParent(&parent, false);
	return child;
}

std::string Format(const Engine::Vector3& v) {
	char text[64];
	std::snprintf(text, sizeof text, "(%.3f %.3f %.3f)", static_cast<double>(v.x), static_cast<double>(v.y),
	              static_cast<double>(v.z));
	return text;
}
} // namespace

CreatorWorld::CreatorWorld() {
	Engine::SceneObject& catalogue = Engine::SceneObject::Create("Catalogue");
	catalogue.SetActive(false);
	m_Catalogue = &catalogue.transform();
	m_Levels = &Engine::SceneObject::Create("Levels").transform();
	Engine::SceneObject& shell = Child("LevelTemplate", *m_Catalogue);
	LevelInfo& info = shell.AddComponent<LevelInfo>();
	// The builder is a child of the template, so copying the template also copies it and
	// LevelInfo::RemapReferences has to redirect this handle.
	info.LevelBuilder = &Child("Builder", shell.transform()).AddComponent<LevelBuilder>();
	Creator = &Engine::SceneObject::Create("Creator").AddComponent<LevelCreator>();
	Creator->SetLevelTemplate(&info);
}

// Models differ in length and turn, so a swapped model shows in every later pose; the varied parts show the flips.
LevelBrick& CreatorWorld::MakeModel(const LevelBrickType type, const int variant) {
	const std::string name = std::string(LevelBrickTypeName(type)) + "_" + std::to_string(variant);
	Engine::SceneObject& root = Child(name, *m_Catalogue);
	LevelBrick& brick = root.AddComponent<LevelBrick>();
	const float length = 4.0f + static_cast<float>(variant) + static_cast<float>(type);
	brick.SetLevelBrickType(type);
	brick.SetEndBrickPosition({0.0f, 0.0f, length});
	brick.SetEndBrickRotation({0.0f, variant % 2 == 0 ? 0.0f : 30.0f, 0.0f});
	std::vector<Engine::Handle<Engine::Transform>> parts;
	for (int i = 0; i < 3; ++i) {
		Engine::SceneObject& part = Child("Part" + std::to_string(i), root.transform());
		// Each part gets its own spot, (-1, 0, 1), (0, 0, 2) and (1, 0, 3), so a moved or swapped
		// part changes the description.
		part.transform().SetLocalPosition({static_cast<float>(i - 1), 0.0f, 1.0f + static_cast<float>(i)});
		parts.emplace_back(&part.transform());
	}
	brick.SetTransformsToFlip(std::move(parts));
	// The flip type alternates with the variant number; the draw test works out the same parity
	// from type and name, so change both together.
	brick.SetFlipType((static_cast<int>(type) + variant) % 2 == 0 ? FlipType::Enable : FlipType::InversePosition);
	Tarvo::Bezier::BezierPath& path = Child("Path", root.transform()).AddComponent<Tarvo::Bezier::BezierPath>();
	path.SetUseWorldSpace(false);
	// One straight cubic segment with its control points at thirds of the length; point 3 is its
	// end, the point Describe prints.
	path.Curve().Points() = {{0, 0, 0}, {0, 0, length / 3.0f}, {0, 0, 2.0f * length / 3.0f}, {0, 0, length}};
	path.Curve().SetNormals({Engine::Vector3::up, Engine::Vector3::up});
	brick.SetPaths({&path});
	return brick;
}

void CreatorWorld::UseMiddleTypes(const std::vector<TypeSpec>& middle) {
	// The limits of Start and End have no effect, because the creator keeps both types out of its
	// pool.
	std::vector<TypeSpec> all{{LevelBrickType::Start, 1, -1, 1}, {LevelBrickType::End, 1, -1, 1}};
	all.insert(all.end(), middle.begin(), middle.end());
	std::vector<LevelCreator::BrickData> catalogue;
	for (const TypeSpec& spec : all) {
		LevelCreator::BrickData entry{spec.Type, spec.RepeatCount, spec.MaxCount, {}};
		// Zero models leaves the entry with an empty list, which is how a test gets a type without
		// a model.
		for (int variant = 0; variant < spec.Models; ++variant) {
			entry.m_Bricks.emplace_back(&MakeModel(spec.Type, variant));
		}
		catalogue.push_back(std::move(entry));
	}
	Creator->SetBricksData(std::move(catalogue));
}

LevelInfo* CreatorWorld::Create(const std::optional<uint32_t> seed, const int bricks) {
	Creator->SetCurrentLevelBricksCount(bricks);
	// The maximum stays above the requested count, so the creator's minimum picks bricks, start
	// and end included.
	Creator->SetLevelBricksMaxCount(bricks + 5);
	return Creator->CreateNewLevel(seed, m_Levels);
}

std::vector<LevelBrickType> CreatorWorld::Types() const {
	std::vector<LevelBrickType> types;
	for (const Engine::Handle<LevelBrick>& brick : Creator->LevelBricks()) {
		types.push_back(brick.Get()->GetLevelBrickType());
	}
	return types;
}

std::string CreatorWorld::Describe(LevelInfo& level) {
	std::string text = level.name() + ":";
	LevelBuilder& builder = *level.LevelBuilder.Get();
	for (const Engine::Handle<LevelBrick>& handle : builder.LevelBricks()) {
		const LevelBrick& brick = *handle.Get();
		text += " " + brick.name() + Format(brick.transform().position()) +
		        std::to_string(std::lround(brick.transform().eulerAngles().y)) + "[";
		for (const Engine::Handle<Engine::Transform>& part : brick.TransformsToFlip()) {
			text += part.Get()->sceneObject().activeSelf() ? Format(part.Get()->position()) : "off";
		}
		text += "]";
	}
	text += " paths:";
	for (const Engine::Handle<Tarvo::Bezier::BezierPath>& path : builder.Paths()) {
		text += Format(path.Get()->GetPointPosition(3));
	}
	return text;
}
} // namespace Quennel::Programming::ProceduralGeneration::Testing
