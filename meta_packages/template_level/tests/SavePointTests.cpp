/*
 * Finds out which events really write the record by reading the store from a separate process
 * after each step. The parent test passes the expected coins and level in environment variables,
 * and the child's exit code of 0 counts as a match.
 */
#include "LevelWorld.h"

#include "engine/app/Application.h"
#include "engine/core/ApplicationLifecycle.h"
#include "engine/serialization/XmlObjectSerializer.h"
#include "engine/testing/ChildProcess.h"

#include <cstdlib>
#include <functional>

using Engine::ApplicationLifecycle;
using LevelTests::LevelWorld;
using LevelTests::TestRecord;
using Tarvo::Templates::Level::BaseDataManager_Level;

namespace {
// A new process opens the store from its file: only what was stored survives.
void ExpectStoredInANewProcess(const int coins, const int level) {
	EXPECT_EQ(Engine::Testing::RunThisTestInNewProcess(
	              "StoredRecordInANewProcess.Reads",
	              {"BRENK_EXPECTED_COINS=" + std::to_string(coins), "BRENK_EXPECTED_LEVEL=" + std::to_string(level)}),
	          0)
	    << "the new process read another record";
}
} // namespace

TEST(StoredRecordInANewProcess, Reads) {
	const char* const coins = std::getenv("BRENK_EXPECTED_COINS");
	const char* const level = std::getenv("BRENK_EXPECTED_LEVEL");
	// In an ordinary run of the suite the variables are not set and there is nothing to compare.
	if (coins == nullptr || level == nullptr) {
		GTEST_SKIP() << "run by the save point test in a process of its own";
	}
	TestRecord read;
	std::string error;
	// Parsed directly rather than through Save::Load, which would replace an unreadable text with
	// a new record and hide the failure.
	ASSERT_TRUE(Engine::XmlObjectSerializer::TryDeserialize(Engine::PreferenceStore::GetString("SAVE"), read, error))
	    << error;
	EXPECT_EQ(read.Coins, std::atoi(coins));
	EXPECT_EQ(read.Level, std::atoi(level));
	EXPECT_EQ(read.Version, Engine::Application::Version());
}

TEST_F(LevelWorld, OnlyAPauseAndAQuitStoreTheRecord) {
	auto& game = CreateManagers();
	BaseDataManager_Level& data = BaseDataManager_Level::Required();
	// The steps build on each other: 30 - 10 leaves 20 coins, and the win raises the level to 1.
	// Until the pause the store holds the 0 and 0 written at the first load; the 5 later coins
	// reach it only with the quit, as 25.
	const struct Step {
		const char* Name;
		std::function<void()> Act;
		int StoredCoins;
		int StoredLevel;
	} steps[] = {
	    {"coins won", [&] { data.WinCoins(30); }, 0, 0},
	    {"coins spent", [&] { data.SpendCoins(10); }, 0, 0},
	    {"a win", [&] { game.Win(); }, 0, 0},
	    {"a loss", [&] { game.Lose(); }, 0, 0},
	    {"a resume", [] { ApplicationLifecycle::NotifyPause(false); }, 0, 0},
	    {"a pause", [] { ApplicationLifecycle::NotifyPause(true); }, 20, 1},
	    {"more coins", [&] { data.WinCoins(5); }, 20, 1},
	    {"a quit", [] { ApplicationLifecycle::NotifyQuit(); }, 25, 1},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.Name);
		step.Act();
		ExpectStoredInANewProcess(step.StoredCoins, step.StoredLevel);
	}
}
