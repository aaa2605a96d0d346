/*
 * Checks how the brick catalogue files bricks under type indices, cleans itself and refuses
 * duplicates. The fixture registers templates by name first, because the bricks are then looked up
 * by those names. Each test fills a catalogue from JSON, by a direct add or by import, then
 * compares the order of its types and the brick names under each. That order is part of the
 * expectation, so the expected vectors can't be sorted or rearranged.
 */
#include "LevelFixtures.h"

#include "procedural/level_builder/BricksData.h"

#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Tarvo::LevelBuilder;
using namespace Tarvo::LevelBuilder::Tests;
using Engine::SceneObject;
using Engine::Testing::LogCapture;
using Engine::Testing::TestLoop;

namespace {
// Keeps the catalogue's order and writes "(missing)" for a handle that doesn't resolve, so a gap
// still takes up its place in the comparison.
std::vector<std::string> Names(const BricksData& catalogue, const LevelBrickTypes type) {
	std::vector<std::string> names;
	for (const Engine::Handle<LevelBrick>& brick : catalogue.LevelBricksOfType(TypeIndex(type))) {
		names.push_back(brick ? brick.Get()->name() : std::string("(missing)"));
	}
	return names;
}

class BricksDataTest : public ::testing::Test {
protected:
	void SetUp() override {
		RegisterLevelTemplates();
		// Filed under its right type but excluded from generation, so cleaning has just one reason
		// to drop it.
		Engine::Templates::Register("Straight_Hidden", []() -> SceneObject& {
			LevelBrick& brick = MakeBrick("Straight_Hidden", LevelBrickTypes::Straight);
			brick.SetIncludeInProceduralGeneration(false);
			return brick.sceneObject();
		});
		// Resolves to an object without a LevelBrick, a different way to end up missing than a
		// name nobody registered.
		Engine::Templates::Register("NoBrick", []() -> SceneObject& { return SceneObject::Create("NoBrick"); });
	}
	TestLoop m_Loop;
};
} // namespace

TEST_F(BricksDataTest, CleaningDropsMissingAndExcludedBricksRefilesMisfiledOnesAndDropsEmptiedTypes) {
	const std::optional<Engine::Json> json = Engine::Json::Parse(R"({"m_LevelBrickTypeLevelBricks": [
		{"Key": 3, "Value": ["Step_B", "Straight_A", "Unregistered", "Straight_Hidden", "NoBrick", "Straight_B"]},
		{"Key": 5, "Value": ["Step_A", "Turn_A"]},
		{"Key": 2, "Value": ["Start_A"]}
	]})");
	ASSERT_TRUE(json.has_value());
	BricksData catalogue;
	{
		LogCapture capture; // the unregistered template's error stays out of the output
		BricksData::FromJson(*json, catalogue);
	}
	// Loading alone filters nothing: the misfiled, hidden and unresolved entries all keep their
	// places until cleaning runs.
	EXPECT_EQ(
	    Names(catalogue, LevelBrickTypes::Straight),
	    (std::vector<std::string>{"Step_B", "Straight_A", "(missing)", "Straight_Hidden", "(missing)", "Straight_B"}));

	catalogue.CleanLevelBricks();

	// Taken in catalogue order: Step_B from Straight, Step_A from Turn, Start_A from End, which empties End.
	EXPECT_EQ(catalogue.LevelBrickTypes(), (std::vector<int>{3, 5, 4, 1}));
	EXPECT_EQ(Names(catalogue, LevelBrickTypes::Straight), (std::vector<std::string>{"Straight_A", "Straight_B"}));
	EXPECT_EQ(Names(catalogue, LevelBrickTypes::Turn), (std::vector<std::string>{"Turn_A"}));
	EXPECT_EQ(Names(catalogue, LevelBrickTypes::Step), (std::vector<std::string>{"Step_B", "Step_A"}));
	EXPECT_EQ(Names(catalogue, LevelBrickTypes::Start), (std::vector<std::string>{"Start_A"}));
	EXPECT_FALSE(catalogue.LevelBrickTypeLevelBricks().ContainsKey(TypeIndex(LevelBrickTypes::End)));
}

TEST_F(BricksDataTest, AMisfiledStepMovesToItsOwnTypeAndTheEmptiedStraightGoes) {
	// The reference is to the prototype's brick, not to an element of the temporary vector, so it
	// stays usable after this statement.
	const LevelBrick& step = *PrototypeBricks({"Step_A"}).front();
	BricksData catalogue;
	catalogue.AddLevelBrickByLevelBrickTypeIndex(step, TypeIndex(LevelBrickTypes::Straight));
	catalogue.CleanLevelBricks();
	EXPECT_EQ(catalogue.LevelBrickTypes(), (std::vector<int>{TypeIndex(LevelBrickTypes::Step)}));
	EXPECT_EQ(Names(catalogue, LevelBrickTypes::Step), (std::vector<std::string>{"Step_A"}));
}

TEST_F(BricksDataTest, ABrickImportedTwiceIsFiledOnce) {
	// Repeats occur both inside this list and between the two imports below, so both paths to a
	// duplicate are covered.
	const std::vector<const LevelBrick*> bricks = PrototypeBricks({"Straight_A", "Turn_A", "Straight_A", "Turn_A"});
	BricksData catalogue;
	catalogue.ImportLevelBricks(bricks);
	catalogue.ImportLevelBricks(bricks);
	EXPECT_EQ(catalogue.LevelBrickTypes(), (std::vector<int>{3, 5}));
	EXPECT_EQ(Names(catalogue, LevelBrickTypes::Straight), (std::vector<std::string>{"Straight_A"}));
	EXPECT_EQ(Names(catalogue, LevelBrickTypes::Turn), (std::vector<std::string>{"Turn_A"}));
	EXPECT_TRUE(catalogue.IsLevelBrickAlreadyImported(*bricks[0]));
	// Straight_B shares its type with the imported Straight_A, so a check that compared types
	// alone would wrongly report it as imported.
	EXPECT_FALSE(catalogue.IsLevelBrickAlreadyImported(*PrototypeBricks({"Straight_B"}).front()));
}
