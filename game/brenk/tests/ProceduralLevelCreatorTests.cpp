#include "ProceduralFixture.h"

#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace BrenkTests {
namespace {
using Mirrowick::Brenk::LevelInfo_Brenk;
using Mirrowick::Brenk::ProceduralLevelCreator;
using Tarvo::SeededRandom::LehmerRandom;

/// How many draws took a generator from the state start to the state of used; -1 beyond 40.
int DrawsSince(const LehmerRandom& used, const uint32_t start) {
	LehmerRandom reference(start);
	for (int draws = 0; draws <= 40; ++draws) {
		if (reference.Current() == used.Current()) {
			return draws;
		}
		static_cast<void>(reference.Value());
	}
	return -1;
}

using ProceduralLevelCreatorTest = ProceduralWorld;

TEST_F(ProceduralLevelCreatorTest, SeedsBothGeneratorsTenDrawsInAndOverridesByTheShownNumber) {
	// States after ten draws from the seed, stepped by hand: seed 7 -> 2957747335, 10 -> 2384653066,
	// 12 -> 2002590220.
	Creator->SetSeedOverrider({{12, 7}});
	const struct Case {
		int Index;
		uint32_t State;
	} cases[] = {{11, 2957747335u}, {12, 2002590220u}, {10, 2384653066u}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Index);
		Levels->m_Level = c.Index + 1;
		Creator->SetSeed(static_cast<uint32_t>(c.Index));
		EXPECT_EQ(Creator->GlobalLehmerRandom().Current(), c.State);
		EXPECT_EQ(Creator->KeyLehmerRandom().Current(), c.State);
	}
}

TEST_F(ProceduralLevelCreatorTest, FixtureLevelTakesEveryChoiceFromTheDrawsWorkedOutByHand) {
	// Shown level 3 is the first procedural one (two hand-made models) and a key level; its table target is 12.
	// Seed 170 after the ten discarded draws gives, on the level's generator: 0.0604 template 0 (Loop); 0.3976
	// station variant 0 (A); 0.6993 rock variant 2 (C); 0.0034 station A; flips 0.637 start (no variation kind),
	// 0.7162 first station turns, 0.646 rock enables floor(0.6208 x 3) = part 1, 0.1237 second station and 0.4272
	// end stay; counts: sum 3 + 1 + 1 (the left-out 5 not counted), diff 7: q 3, r 1, b = floor(0.0926 x 2) = 0;
	// decoration 47.04 <= 50, floor(0.2002 x 2) = decoration 0. The key generator (same seed): 0.0604 key model,
	// floor(0.3976 x 3) = position 50, 0.5 x 5 bricks = 2.5 -> index 2, 0.6993 turns the key.
	Creator->SetUnlocksLoopingsLevel({12});
	Creator->SetSeedOverrider({{3, 170}});
	UseFixtureCatalogue(*Creator);
	Engine::Testing::LogCapture log;
	LevelInfo_Brenk* const level = Build(2);
	ASSERT_NE(level, nullptr);
	EXPECT_EQ(level->sceneObject().name(), "Level_Loop_3");
	EXPECT_EQ(BrickNames(*level),
	          (std::vector<std::string>{"Start", "Station_A", "Key", "Rock_C", "Station_A", "End"}));
	const std::vector<Engine::Handle<LevelBrick>>& bricks = level->LevelBuilder.Get()->LevelBricks();
	const auto part = [&bricks](const std::size_t brick, const char* name) -> Engine::Transform& {
		return *bricks[brick].Get()->transform().Find(name);
	};
	EXPECT_NEAR(part(1, "Part0").localEulerAngles().y, 180.0f, 1e-3f);
	EXPECT_NEAR(part(2, "Part0").localEulerAngles().y, 180.0f, 1e-3f);
	EXPECT_NEAR(part(4, "Part0").localEulerAngles().y, 0.0f, 1e-3f);
	EXPECT_NEAR(part(5, "Part0").localEulerAngles().y, 0.0f, 1e-3f);
	EXPECT_FALSE(part(3, "Part0").sceneObject().activeSelf());
	EXPECT_TRUE(part(3, "Part1").sceneObject().activeSelf());
	EXPECT_FALSE(part(3, "Part2").sceneObject().activeSelf());
	EXPECT_TRUE(part(3, "Deco0").sceneObject().activeSelf());
	EXPECT_FALSE(part(3, "Deco1").sceneObject().activeSelf());
	EXPECT_EQ(bricks[1].Get()->GetComponent<CounterBrick>()->GetCount(), 4);
	EXPECT_EQ(bricks[4].Get()->GetComponent<CounterBrick>()->GetCount(), 3);
	EXPECT_EQ(Creator->TargetStackingCount(), 12);
	// Laid end to start, 10 apart, the key brick taking the third place; one rail per brick.
	for (std::size_t i = 0; i < bricks.size(); ++i) {
		EXPECT_NEAR(bricks[i].Get()->transform().localPosition().z, 10.0f * static_cast<float>(i), 1e-4f);
	}
	EXPECT_EQ(level->LevelBuilder.Get()->Paths().size(), 6u);
	// Level generator: template, three variants, five flips plus the rock's pick, the counts' pick, two for the
	// decoration. Key generator: model, position, flip.
	constexpr uint32_t STATE_AFTER_DISCARDS = 1884396458u;
	EXPECT_EQ(DrawsSince(Creator->GlobalLehmerRandom(), STATE_AFTER_DISCARDS), 13);
	EXPECT_EQ(DrawsSince(Creator->KeyLehmerRandom(), STATE_AFTER_DISCARDS), 3);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, ""), 0);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "Need to remove stacking"), 0);
	// The replaced placeholders go at the end of the frame.
	Loop->Step();
	EXPECT_EQ(level->LevelBuilder.Get()->transform().childCount(), 6);
}

TEST_F(ProceduralLevelCreatorTest, CountsReachTheTargetByTheRuleOfTheCanAddBricks) {
	// Shown level 5 is not a key level; its table target is 25. Three can-add bricks of count 1, one fixed group
	// and one left-out group of 100. Seed 4: template pick, four flips (none varies: no kind), then the sixth
	// draw 0.8521 gives b = floor(0.8521 x 3) = 2.
	const struct Case {
		const char* Name;
		int32_t Fixed;
		std::vector<int32_t> Counts;
		int Warnings;
		int Draws;
	} cases[] = {
	    {"sum 10: q 5, r 0", 7, {5, 5, 5}, 0, 6},
	    {"sum 23: diff 2 below 3 goes to the first, no draw", 20, {2, 1, 1}, 0, 5},
	    {"sum 11: q 4, r 2 to brick b", 8, {4, 4, 6}, 0, 6},
	    {"sum 25: nothing to add", 22, {1, 1, 1}, 1, 5},
	};
	Creator->SetUnlocksLoopingsLevel({0, 0, 25});
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Templates::Register("T_Fixed", [&c]() -> Engine::SceneObject& {
			Engine::SceneObject& brick = MakeBrick("Fixed", LevelBrickType::Turn90, FlipType::None, 0);
			AddCounter(brick, c.Fixed, false);
			AddCounter(brick, 100, false, true);
			return brick;
		});
		Engine::Templates::Register("T_Can", []() -> Engine::SceneObject& {
			Engine::SceneObject& brick = MakeBrick("Can", LevelBrickType::Turn90, FlipType::None, 0);
			AddCounter(brick, 1, true);
			return brick;
		});
		RegisterLevel("T_Level_Counts", {"T_Can", "T_Fixed", "T_Can", "T_Can"});
		Creator->SetLevels({"T_Level_Counts"});
		Engine::Testing::LogCapture log;
		LevelInfo_Brenk* const level = Build(4);
		ASSERT_NE(level, nullptr);
		std::vector<int32_t> counts;
		for (const Engine::Handle<LevelBrick>& brick : level->LevelBuilder.Get()->LevelBricks()) {
			if (brick.Get()->name() == "Can") {
				counts.push_back(brick.Get()->GetComponent<CounterBrick>()->GetCount());
			}
		}
		EXPECT_EQ(counts, c.Counts);
		EXPECT_EQ(log.Count(Engine::LogType::Warning, "[ProceduralLevelCreator] Need to remove stacking"), c.Warnings);
		EXPECT_EQ(DrawsSince(Creator->GlobalLehmerRandom(), 3530841604u), c.Draws); // seed 4, ten draws in
		Engine::Object::DestroyImmediate(&level->sceneObject());
	}
}
TEST_F(ProceduralLevelCreatorTest, KeyIndexIsRoundedInSinglePrecisionHalvesToEven) {
	const struct Case {
		int Position;
		int Bricks;
		int Index;
	} cases[] = {{50, 13, 6}, {25, 14, 4}, {75, 10, 8}, {0, 5, 0}, {100, 5, 5}};
	Engine::Templates::Register("T_Plain", []() -> Engine::SceneObject& {
		return MakeBrick("Plain", LevelBrickType::Turn90, FlipType::None, 0);
	});
	Creator->SetBricksData({{LevelBrickType::Key, {"T_Key"}}});
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.Position << " % of " << c.Bricks);
		RegisterLevel("T_Level_Plain", std::vector<std::string>(static_cast<std::size_t>(c.Bricks), "T_Plain"));
		Creator->SetLevels({"T_Level_Plain"});
		Creator->SetKeyPositionsInLevel({c.Position});
		LevelInfo_Brenk* const level = Build(2); // shown 3: a key level
		ASSERT_NE(level, nullptr);
		const std::vector<std::string> names = BrickNames(*level);
		ASSERT_EQ(names.size(), static_cast<std::size_t>(c.Bricks + 1));
		EXPECT_EQ(names[static_cast<std::size_t>(c.Index)], "Key");
		Engine::Object::DestroyImmediate(&level->sceneObject());
	}
}

TEST_F(ProceduralLevelCreatorTest, TargetIsTheTableEntryElseTheMaximumLessOneDrawBothEndsIncluded) {
	// First draws after the ten discarded ones: seed 2 gives 0.6242, seed 3 gives 0.4364.
	const struct Case {
		const char* Name;
		int32_t Max;
		std::pair<int32_t, int32_t> Range;
		std::vector<int32_t> Table;
		int Shown;
		int32_t Target;
		int Draws;
	} cases[] = {
	    {"no table: 28 - floor(0.6242 x 6)", 28, {0, 5}, {}, 3, 25, 1},
	    {"first procedural level from the table", 28, {0, 5}, {12}, 3, 12, 0},
	    {"past the table: 28 - floor(0.4364 x 6)", 28, {0, 5}, {12}, 4, 26, 1},
	    {"30 - (2 + floor(0.6242 x 2))", 30, {2, 3}, {}, 3, 27, 1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Creator->SetMaxStackingCount(c.Max);
		Creator->SetMinMaxStackingCountRandom(c.Range);
		Creator->SetUnlocksLoopingsLevel(c.Table);
		Levels->m_Level = c.Shown;
		Creator->SetSeed(static_cast<uint32_t>(c.Shown - 1));
		const uint32_t start = Creator->GlobalLehmerRandom().Current();
		Creator->ComputeStackingCount(c.Shown);
		EXPECT_EQ(Creator->TargetStackingCount(), c.Target);
		EXPECT_EQ(DrawsSince(Creator->GlobalLehmerRandom(), start), c.Draws);
	}
}

TEST_F(ProceduralLevelCreatorTest, TableCommandsMoveEveryTargetByOne) {
	Creator->SetUnlocksLoopingsLevel({12, 20, 0});
	Creator->IncreaseAllLoopingLevels();
	EXPECT_EQ(Creator->UnlocksLoopingsLevel(), (std::vector<int32_t>{13, 21, 1}));
	Creator->DecreaseAllLoopingLevels();
	Creator->DecreaseAllLoopingLevels();
	EXPECT_EQ(Creator->UnlocksLoopingsLevel(), (std::vector<int32_t>{11, 19, -1}));
	// The table's first entry is the first procedural level's target (shown 3, after two hand-made models).
	UseFixtureCatalogue(*Creator);
	ASSERT_NE(Build(2), nullptr);
	EXPECT_EQ(Creator->TargetStackingCount(), 11);
}

TEST_F(ProceduralLevelCreatorTest, AuthoringFaultsLogOneErrorAndSkipTheirStep) {
	UseFixtureCatalogue(*Creator);
	Creator->SetUnlocksLoopingsLevel({12});
	Engine::Testing::LogCapture log;

	Creator->SetKeyPositionsInLevel({});
	LevelInfo_Brenk* level = Build(2);
	ASSERT_NE(level, nullptr);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "cannot be made: a key level needs key positions"), 1);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, ""), 1);
	for (const std::string& name : BrickNames(*level)) {
		EXPECT_NE(name, "Key");
	}
	Engine::Object::DestroyImmediate(&level->sceneObject());

	log.Clear();
	Creator->SetKeyPositionsInLevel({50});
	Creator->SetBricksData({{LevelBrickType::Station, {}}, {LevelBrickType::ObstacleSmall, {"T_Rock_A"}}});
	level = Build(4);
	ASSERT_NE(level, nullptr);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "the catalogue entry Station has no brick model"), 1);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, ""), 1);
	const std::vector<std::string> names = BrickNames(*level);
	EXPECT_EQ(std::count(names.begin(), names.end(), "Rock"), 1) << "no brick is replaced";
	Engine::Object::DestroyImmediate(&level->sceneObject());
}
} // namespace
} // namespace BrenkTests
