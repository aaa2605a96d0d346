/*
 * Checks the helpers that turn a random float into a seed and that copy an object to a given world
 * pose.
 */
#include "BrickFixtures.h"

#include "procedural/level_builder/LevelBuilderUtils.h"

#include "engine/random/SharedRandom.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Tarvo::LevelBuilder;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Testing::TestLoop;

TEST(LevelBuilderUtils, SeedsSaturateAtTheLargestUnsignedValue) {
	// The last row is 2^32, one more than a 32-bit seed can hold, so it is capped at 4294967295
	// instead of being converted directly.
	const struct Case {
		float Draw;
		std::uint32_t Seed;
	} cases[] = {
	    {1.0f, 1u},
	    {16777217.0f, 16777216u},     // rounds to the float below
	    {4294967040.0f, 4294967040u}, // the largest float below 2^32
	    {4294967296.0f, 4294967295u},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Draw);
		EXPECT_EQ(LevelBuilderUtils::SaturatingToSeed(c.Draw), c.Seed);
	}
	// A fixed seed makes the thousand draws repeatable. Zero must not turn up, since a Lehmer
	// generator seeded with 0 stays at 0.
	Engine::SharedRandom::SetSeed(3);
	for (int i = 0; i < 1000; ++i) {
		ASSERT_GE(LevelBuilderUtils::GenerateRandomSeed(), 1u);
	}
}

TEST(LevelBuilderUtils, InstantiateGivesTheComponentOfACopyAtTheWorldPoseUnderTheParent) {
	TestLoop loop;
	const LevelBrick& original = Tests::MakeBrick("Brick", Tests::LevelBrickTypes::Turn);
	SceneObject& parent = SceneObject::Create("Parent");
	parent.transform().SetPosition({0, 5, 0});
	// The parent stands at y = 5, so a pose taken as local would end at y = 7 rather than the
	// expected 2.
	LevelBrick* copy = LevelBuilderUtils::Instantiate<LevelBrick>(
	    original.sceneObject(), {1, 2, 3}, Engine::Quaternion::Euler(0, 90, 0), &parent.transform());
	ASSERT_NE(copy, nullptr);
	EXPECT_NE(copy, &original);
	EXPECT_EQ(copy->transform().parent(), &parent.transform());
	Tests::ExpectNear(copy->transform().position(), {1, 2, 3});
	Tests::ExpectNear(copy->transform().eulerAngles(), {0, 90, 0});
	EXPECT_EQ(copy->LevelBrickTypeIndex(), Tests::TypeIndex(Tests::LevelBrickTypes::Turn));
	// The marker reference has to point into the copy; if it still pointed at the original,
	// chaining would start from the wrong object.
	EXPECT_EQ(copy->EndBrickTransform()->parent(), &copy->transform());
	// The brick has no placer, and asking for a component that the object lacks gives null.
	EXPECT_EQ(LevelBuilderUtils::Instantiate<LevelBrickPlacer>(original.sceneObject(), {}, {}, nullptr), nullptr);
}
