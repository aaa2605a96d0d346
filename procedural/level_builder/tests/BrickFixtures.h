#pragma once

#include "procedural/level_builder/LevelBrick.h"
#include "procedural/level_builder/LevelBrickPlacer.h"

#include "foundations/seeded_random/LehmerRandom.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo::LevelBuilder::Tests {
/// The sample's brick types.
enum class LevelBrickTypes { None = 0, Start = 1, End = 2, Straight = 3, Step = 4, Turn = 5 };

inline int TypeIndex(const LevelBrickTypes type) {
	return static_cast<int>(type);
}

/// A brick root with an end marker child at endPosition, turned by endAngles (Euler degrees).
inline LevelBrick& MakeBrick(const std::string& name, const LevelBrickTypes type,
                             const Engine::Vector3& endPosition = {0, 0, 10},
                             const Engine::Vector3& endAngles = Engine::Vector3::zero) {
	Engine::SceneObject& root = Engine::SceneObject::Create(name);
	Engine::SceneObject& end = Engine::SceneObject::Create("End");
	end.transform().SetParent(&root.transform(), false);
	end.transform().SetLocalPosition(endPosition);
	end.transform().SetLocalEulerAngles(endAngles);
	LevelBrick& brick = root.AddComponent<LevelBrick>();
	brick.SetLevelBrickTypeIndex(TypeIndex(type));
	brick.SetEndBrickTransform(&end.transform());
	return brick;
}

/// How many draws took a generator seeded with seed to the state of after; -1 past 64.
inline int DrawsTaken(const std::uint32_t seed, const SeededRandom::LehmerRandom& after) {
	SeededRandom::LehmerRandom reference(seed);
	for (int draws = 0; draws <= 64; ++draws) {
		if (reference.Current() == after.Current()) {
			return draws;
		}
		static_cast<void>(reference.Value());
	}
	return -1;
}

/// Componentwise within 1e-3: poses pass through rotations.
inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
	EXPECT_NEAR(actual.x, expected.x, 1e-3f);
	EXPECT_NEAR(actual.y, expected.y, 1e-3f);
	EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

/// Adds a child object under parent.
inline Engine::SceneObject& MakeChild(const std::string& name, Engine::SceneObject& parent) {
	Engine::SceneObject& child = Engine::SceneObject::Create(name);
	child.transform().SetParent(&parent.transform(), false);
	return child;
}
} // namespace Tarvo::LevelBuilder::Tests
