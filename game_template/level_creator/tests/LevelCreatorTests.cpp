/*
 * Checks the creator from outside through CreatorWorld: equal seeds give equal levels, draws come
 * in a fixed order, limits hold, and dead ends still give a finished level. Levels are compared as
 * text or as lists of types. The seed test hands its text to a second process through an
 * environment variable, where LevelCreatorInANewProcess builds the levels again. The draw test
 * replays the choices on a reference generator, so a change in the creator's drawing order has to
 * be made there too.
 */
#include "CreatorFixture.h"

#include "game_template/track_bricks/LevelBrickTypeNames.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace Quennel::Programming::ProceduralGeneration::Testing {
namespace {
using T = LevelBrickType;
using Tarvo::SeededRandom::LehmerRandom;

// The repeat count of 1 forces changes and the allowance of 4 can take Turn90 out of the pool,
// while the two other types are unlimited and so rule out a dead end.
const std::vector<CreatorWorld::TypeSpec> THREE_TYPES{
    {T::Station, 2, -1, 2}, {T::ObstacleSmall, 1, -1, 3}, {T::Turn90, 3, 4, 2}};
// The last seed lies above 2147483647, so it also covers values that do not fit a signed 32-bit
// integer.
const uint32_t SEEDS[] = {1, 7, 12345, 4000000000u};

std::string DescribeSeeds(CreatorWorld& world) {
	std::string text;
	for (const uint32_t seed : SEEDS) {
		LevelInfo* const level = world.Create(seed, 9);
		text += CreatorWorld::Describe(*level) + "\n";
		Engine::Object::DestroyImmediate(&level->sceneObject());
	}
	return text;
}

TEST(LevelCreatorSeeds, TheSameSeedGivesTheSameLevelTwiceAndInAnotherProcess) {
	CreatorWorld world;
	world.UseMiddleTypes(THREE_TYPES);
	const std::string first = DescribeSeeds(world);
	EXPECT_EQ(DescribeSeeds(world), first);
	EXPECT_EQ(Engine::Testing::RunThisTestInNewProcess("LevelCreatorInANewProcess.BuildsTheSameLevels",
	                                                   {"BRENK_CREATOR_LEVELS=" + first}),
	          0)
	    << "another process built other levels";
	// The seeds give levels of their own.
	std::vector<std::string> levels;
	// Each line is cut at its first colon, which drops the level name: Level_1 and Level_7 would
	// otherwise differ by name even with equal bricks.
	for (std::size_t start = 0, end = 0; (end = first.find('\n', start)) != std::string::npos; start = end + 1) {
		levels.push_back(first.substr(first.find(':', start), end - first.find(':', start)));
	}
	ASSERT_EQ(levels.size(), std::size(SEEDS));
	for (std::size_t i = 1; i < levels.size(); ++i) {
		EXPECT_NE(levels[i], levels[0]) << "seed " << SEEDS[i];
	}
}

TEST(LevelCreatorInANewProcess, BuildsTheSameLevels) {
	const char* const expected = std::getenv("BRENK_CREATOR_LEVELS");
	// Without the variable there is nothing to compare with, as in an ordinary run of the whole
	// suite.
	if (expected == nullptr) {
		GTEST_SKIP() << "run by the seed test in a process of its own";
	}
	CreatorWorld world;
	world.UseMiddleTypes(THREE_TYPES);
	EXPECT_EQ(DescribeSeeds(world), expected);
}

TEST(LevelCreatorSeeds, TheLevelIsNamedAfterItsSeedAndLaidWithItsPaths) {
	CreatorWorld world;
	world.UseMiddleTypes(THREE_TYPES);
	EXPECT_EQ(world.Create(42, 5)->name(), "Level_42");
	LevelInfo* const unseeded = world.Create(std::nullopt, 5);
	EXPECT_EQ(unseeded->name(), "Level_");
	// Bricks under the builder, end to start, each with its one path, in track order.
	LevelBuilder& builder = *unseeded->LevelBuilder.Get();
	ASSERT_EQ(builder.LevelBricks().size(), 5u);
	ASSERT_EQ(builder.Paths().size(), 5u);
	for (std::size_t i = 0; i < 5; ++i) {
		const LevelBrick& brick = *builder.LevelBricks()[i].Get();
		EXPECT_EQ(&brick.transform().parent()->sceneObject(), &builder.sceneObject());
		EXPECT_EQ(builder.Paths()[i], brick.Paths()[0]);
		if (i > 0) {
			// A gap or overlap at a joint shows here: each brick must begin where the one before
			// it ends.
			const LevelBrick& before = *builder.LevelBricks()[i - 1].Get();
			EXPECT_LT((before.transform().position() + before.GetEndBrickPosition() - brick.transform().position())
			              .magnitude(),
			          1e-4f);
		}
	}
}

// Every draw in the order each brick makes it, none discarded: the start's model and variation, then per middle
// brick its pool index, model and variation, and the end's model and variation. The limits here force no change.
TEST(LevelCreatorDraws, EachBrickDrawsItsPoolIndexModelAndVariationInTurn) {
	CreatorWorld world;
	world.UseMiddleTypes({{T::Station, 99, -1, 2}, {T::ObstacleSmall, 99, -1, 3}});
	for (const uint32_t seed : SEEDS) {
		SCOPED_TRACE(seed);
		world.Create(seed, 6);
		// Starts from the same seed and must repeat each draw, used or not, in the same order; one
		// missed call would put later names out of step.
		LehmerRandom reference(seed);
		// Whether a brick varies is the code's: its variation draws are counted from the brick's own parts.
		const auto skipVariation = [&reference](const LevelBrick& brick) {
			// A first draw below 0.5 leaves the brick unvaried. From 0.5 up, a model with
			// FlipType::Enable takes one more draw and one with InversePosition takes two.
			if (reference.Range(0.0f, 1.0f) >= 0.5f) {
				// The variant is read from the last character of the name, so this works for
				// variants 0 to 9: Station_1 gives 1.
				const bool enable =
				    (static_cast<int>(brick.GetLevelBrickType()) + (brick.name().back() - '0')) % 2 == 0;
				for (int i = 0; i < (enable ? 1 : 2); ++i) {
					(void)reference.Value();
				}
			}
		};
		std::vector<std::string> expected;
		const auto& bricks = world.Creator->LevelBricks();
		ASSERT_EQ(bricks.size(), 6u);
		// One start model can only give 0, but GetLevelBrick calls Range for it all the same, so
		// the reference must too.
		expected.push_back("Start_" + std::to_string(reference.Range(0, 1)));
		skipVariation(*bricks[0].Get());
		const char* const names[] = {"Station_", "ObstacleSmall_"};
		const int models[] = {2, 3};
		for (std::size_t i = 1; i < 5; ++i) {
			// The index follows catalogue order without Start and End, so 0 is Station and 1 is
			// ObstacleSmall.
			const int index = reference.Range(0, 2);
			expected.push_back(names[index] + std::to_string(reference.Range(0, models[index])));
			skipVariation(*bricks[i].Get());
		}
		expected.push_back("End_" + std::to_string(reference.Range(0, 1)));
		skipVariation(*bricks[5].Get());
		std::vector<std::string> made;
		for (const auto& brick : bricks) {
			made.push_back(brick.Get()->name());
		}
		EXPECT_EQ(made, expected);
		// Matching names would not reveal an extra draw after the last brick; the generator state
		// does.
		EXPECT_EQ(world.Creator->LehmerRandom().Current(), reference.Current()) << "draws left over or missing";
	}
}

TEST(LevelCreatorLimits, CountSixWithTwoTypesOfRepeatTwoNeverPutsThreeInARow) {
	CreatorWorld world;
	world.UseMiddleTypes({{T::Station, 2, -1, 1}, {T::ObstacleSmall, 2, -1, 1}});
	bool pairSeen = false;
	for (uint32_t seed = 1; seed <= 300; ++seed) {
		SCOPED_TRACE(seed);
		world.Create(seed, 6);
		const std::vector<T> types = world.Types();
		ASSERT_EQ(types.size(), 6u);
		EXPECT_EQ(types.front(), T::Start);
		EXPECT_EQ(types.back(), T::End);
		// Middle bricks stand at 1 to 4, so 3 is the first place where three of them can be
		// compared.
		for (std::size_t i = 3; i < 5; ++i) {
			EXPECT_FALSE(types[i] == types[i - 1] && types[i] == types[i - 2]);
		}
		// Guards against a limit that is too strict: without it, a creator that never repeats a
		// type would pass.
		for (std::size_t i = 2; i < 5; ++i) {
			pairSeen = pairSeen || types[i] == types[i - 1];
		}
	}
	EXPECT_TRUE(pairSeen) << "a repeat count of 2 allows two in a row";
}

TEST(LevelCreatorLimits, AllowanceOneIsUsedOnceAndAllowanceZeroWithoutLimit) {
	CreatorWorld world;
	// Once the key is used, Station is the only type left, so its repeat count must cover the 10
	// middle bricks or a forced change would end the run.
	world.UseMiddleTypes({{T::Key, 9, 1, 1}, {T::Station, 99, 0, 1}});
	int levelsWithTheKey = 0;
	for (uint32_t seed = 1; seed <= 100; ++seed) {
		SCOPED_TRACE(seed);
		Engine::Testing::LogCapture log;
		world.Create(seed, 12);
		const std::vector<T> types = world.Types();
		ASSERT_EQ(types.size(), 12u) << "the pool lasts: allowance 0 is unlimited";
		const auto keys = std::count(types.begin(), types.end(), T::Key);
		EXPECT_LE(keys, 1);
		EXPECT_EQ(std::count(types.begin(), types.end(), T::Station), 10 - keys);
		levelsWithTheKey += static_cast<int>(keys);
		EXPECT_TRUE(log.Entries().empty());
	}
	EXPECT_GT(levelsWithTheKey, 0);
}

TEST(LevelCreatorDeadEnds, EndTheMiddleRunWithAnErrorAndStillCompleteTheLevel) {
	struct Case {
		const char* Name;
		std::vector<CreatorWorld::TypeSpec> Middle;
		uint32_t Seed;
		std::vector<T> Types;
		const char* Cause;
	};
	const std::vector<Case> cases{
	    {"one type, forced change",
	     {{T::Station, 1, -1, 1}},
	     5,
	     {T::Start, T::Station, T::End},
	     "no brick type other than Station is left in the pool for a forced change"},
	    {"pool used up", {{T::Station, 5, 1, 1}, {T::Turn90, 5, 1, 1}}, 5, {}, "the brick pool is used up"},
	    // State 0 stays 0 and a multiple of 2^26 stays itself: every draw is the same index.
	    {"seed 0 redraws forever",
	     {{T::Station, 1, -1, 1}, {T::Turn90, 1, -1, 1}},
	     0,
	     {T::Start, T::Station, T::End},
	     "10000 redraws in a row gave no brick type other than Station"},
	    {"seed 40 * 2^26 redraws forever",
	     {{T::Station, 1, -1, 1}, {T::Turn90, 1, -1, 1}},
	     40u << 26,
	     {T::Start, T::Turn90, T::End},
	     "10000 redraws in a row gave no brick type other than Turn90"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		CreatorWorld world;
		world.UseMiddleTypes(c.Middle);
		Engine::Testing::LogCapture log;
		LevelInfo* const level = world.Create(c.Seed, 6);
		ASSERT_NE(level, nullptr);
		const std::vector<T> types = world.Types();
		// An empty list marks a case where the draws decide which of the two types comes first, so
		// only the number is checked: start, two middle bricks and end.
		if (!c.Types.empty()) {
			EXPECT_EQ(types, c.Types);
		} else {
			EXPECT_EQ(types.size(), 4u);
		}
		EXPECT_EQ(types.back(), T::End);
		EXPECT_EQ(level->LevelBuilder.Get()->Paths().size(), types.size()) << "the level is laid and its paths built";
		// One entry in all means the cause was logged once and no brick lacked a model.
		ASSERT_EQ(log.Entries().size(), 1u);
		EXPECT_EQ(log.CountContaining(Engine::LogType::Error, c.Cause), 1) << log.Entries()[0].Message;
		EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "; the level ends with its end brick after " +
		                                                          std::to_string(types.size() - 2) +
		                                                          " of 4 middle bricks"),
		          1)
		    << log.Entries()[0].Message;
	}
}

TEST(LevelCreatorDeadEnds, AMissingTemplateOrModelIsAnAuthoringError) {
	CreatorWorld world;
	world.UseMiddleTypes({{T::Station, 9, -1, 0}});
	Engine::Testing::LogCapture log;
	// Four bricks ask for two middle ones. Each finds no model, logs its own error and is skipped
	// without ending the run, hence two errors and a bare start and end.
	world.Create(3, 4);
	EXPECT_EQ(world.Types(), (std::vector<T>{T::Start, T::End}));
	EXPECT_EQ(log.Count(Engine::LogType::Error,
	                    "[LevelCreator] The catalogue has no brick model of type Station: the brick is left out"),
	          2);
	world.Creator->SetLevelTemplate(nullptr);
	EXPECT_EQ(world.Create(3, 4), nullptr);
	EXPECT_EQ(log.Count(Engine::LogType::Error, "[LevelCreator] No level template is set: no level is made"), 1);
}
} // namespace
} // namespace Quennel::Programming::ProceduralGeneration::Testing
