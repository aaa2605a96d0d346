/*
 * Builds the same run of procedural levels again and again and compares hashes, so that a level is
 * shown to follow from its index and the creator's settings alone. The level hashes are joined
 * into one comma-separated text, which is compared within the process, handed to a child process
 * through an environment variable, and set against a creator filled from JSON. The last test goes
 * brick by brick instead, leaving the key out.
 */
#include "ProceduralFixture.h"

#include "engine/testing/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace BrenkTests {
namespace {
using Mirrowick::Brenk::LevelInfo_Brenk;

constexpr int FIRST_INDEX = 2; // after the two hand-made models
constexpr int LEVEL_COUNT = 30;

class ProceduralLevelHashes : public ProceduralWorld {
protected:
	// Set in the constructor, so that the child process, which runs a test of this same fixture,
	// starts from the same catalogue as its parent.
	ProceduralLevelHashes() { UseFixtureCatalogue(*Creator); }

	/// The thirty levels after the hand-made ones, each built, hashed and destroyed.
	std::string HashThirtyLevels() {
		std::ostringstream hashes;
		// Indices 2 to 31.
		for (int index = FIRST_INDEX; index < FIRST_INDEX + LEVEL_COUNT; ++index) {
			LevelInfo_Brenk* const level = Build(index);
			if (level == nullptr) {
				return "no level " + std::to_string(index);
			}
			hashes << HashLevel(*level) << ',';
			Engine::Object::DestroyImmediate(&level->sceneObject());
		}
		return hashes.str();
	}

	/// The level's brick hashes in list order, the key brick left out.
	std::vector<uint64_t> BrickHashesWithoutKey(const int index, const bool keyRecovered) {
		std::vector<uint64_t> hashes;
		LevelInfo_Brenk* const level = Build(index, keyRecovered);
		for (const Engine::Handle<LevelBrick>& brick : level->LevelBuilder.Get()->LevelBricks()) {
			if (brick.Get()->GetLevelBrickType() != LevelBrickType::Key) {
				hashes.push_back(HashBrick(*brick.Get()));
			}
		}
		Engine::Object::DestroyImmediate(&level->sceneObject());
		return hashes;
	}
};

TEST_F(ProceduralLevelHashes, ThirtyLevelsHashTheSameTwiceAndInAnotherProcess) {
	const std::string first = HashThirtyLevels();
	EXPECT_EQ(HashThirtyLevels(), first);
	// The child compares its own run with the text passed here; an exit code of 0 means that they
	// matched.
	EXPECT_EQ(Engine::Testing::RunThisTestInNewProcess("ProceduralLevelHashes.InANewProcess",
	                                                   {"BRENK_PROCEDURAL_HASHES=" + first}),
	          0)
	    << "another process built other levels";
	// Not one build repeated for all: the levels differ.
	std::istringstream split(first);
	std::vector<std::string> levels;
	// The text ends in a comma, but getline yields no empty item after it: thirty hashes with
	// thirty commas split into thirty items.
	for (std::string hash; std::getline(split, hash, ',');) {
		levels.push_back(hash);
	}
	// If every build failed alike, the runs above would still agree on a text such as "no level
	// 2". That has no comma, splits into one item and stops here.
	ASSERT_EQ(levels.size(), static_cast<std::size_t>(LEVEL_COUNT));
	// std::unique drops only equal neighbours, so equal hashes have to be brought together first.
	std::sort(levels.begin(), levels.end());
	// At least 16 different levels out of 30.
	EXPECT_GT(std::unique(levels.begin(), levels.end()) - levels.begin(), LEVEL_COUNT / 2);
}

TEST_F(ProceduralLevelHashes, AnAuthoredCreatorBuildsTheLevelsOfOneSetUpInCode) {
	const std::string inCode = HashThirtyLevels();
	Mirrowick::Brenk::ProceduralLevelCreator::FromJson(*Engine::Json::Parse(R"({
		"m_BricksData": [{"m_Type": "Station", "m_Bricks": ["T_Station_A", "T_Station_B"]},
		                 {"m_Type": 8, "m_Bricks": ["T_Rock_A", "T_Rock_B", "T_Rock_C"]},
		                 {"m_Type": "Key", "m_Bricks": ["T_Key"]}],
		"m_Levels": ["T_Level_Loop", "T_Level_Hill"], "m_SeedOverrider": [{"Level": 5, "NewSeed": 0}],
		"m_KeyPositionsInLevel": [25, 50, 175]})"),
	                                                   *Creator);
	const std::string authored = HashThirtyLevels();
	// Had the JSON changed nothing, the comparison at the end would prove nothing.
	EXPECT_NE(authored, inCode);
	// NewSeed comes into 1.. and a position into 0..100: level 5 on seed 1, the third key position at 100 %.
	UseFixtureCatalogue(*Creator);
	Creator->SetSeedOverrider({{5, 1}});
	Creator->SetKeyPositionsInLevel({25, 50, 100});
	EXPECT_EQ(HashThirtyLevels(), authored);
}

TEST_F(ProceduralLevelHashes, InANewProcess) {
	const char* const expected = std::getenv("BRENK_PROCEDURAL_HASHES");
	if (expected == nullptr) {
		GTEST_SKIP() << "run by the thirty-level test in a process of its own";
	}
	EXPECT_EQ(HashThirtyLevels(), expected);
}

TEST_F(ProceduralLevelHashes, AKeyLevelEqualsItselfWithTheKeyRecoveredButForTheKeyBrick) {
	// Shown 3, 4, 6 and 8 are key levels.
	for (const int index : {2, 3, 5, 7}) {
		SCOPED_TRACE(index);
		const std::vector<uint64_t> withKey = BrickHashesWithoutKey(index, false);
		const std::vector<uint64_t> recovered = BrickHashesWithoutKey(index, true);
		// The lists are compared in order, so a missing key may neither change nor shift another
		// brick.
		EXPECT_EQ(withKey, recovered);
		// The two counts show that the key was there in one build and gone in the other; a level
		// with no key at all would pass the comparison above.
		LevelInfo_Brenk* const level = Build(index, false);
		const std::vector<std::string> names = BrickNames(*level);
		EXPECT_EQ(std::count(names.begin(), names.end(), "Key"), 1);
		Engine::Object::DestroyImmediate(&level->sceneObject());
		LevelInfo_Brenk* const without = Build(index, true);
		const std::vector<std::string> recoveredNames = BrickNames(*without);
		EXPECT_EQ(std::count(recoveredNames.begin(), recoveredNames.end(), "Key"), 0);
		Engine::Object::DestroyImmediate(&without->sceneObject());
	}
}
} // namespace
} // namespace BrenkTests
