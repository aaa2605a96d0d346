/*
 * Checks what a win or a loss sends out and in which order, and how the runner states are
 * reported. Handlers write down states, level changes and wins as they are raised, and the
 * assertions read those notes once the call has returned. Tests that look at analytics initialise
 * the service before they create the managers.
 */
#include "LevelWorld.h"

#include "meta_packages/template_runner/BaseGameManager_Runner.h"

#include "sdks/engine_analytics/EngineAnalyticsService.h"

#include "engine/testing/EventRecorder.h"

#include <string>
#include <vector>

using LevelTests::LevelWorld;
using Tarvo::Templates::Core::State;
using Tarvo::Templates::Level::BaseData_Level;
using Tarvo::Templates::Level::BaseDataManager_Level;

namespace {
// The custom events the engine analytics stand-in recorded, as "name parameters".
std::vector<std::string> RecordedAnalytics() {
	std::vector<std::string> recorded;
	for (const Engine::Json& event : Sdks::Testing::SdkTestEnvironment::Recorded(
	         Sdks::EngineAnalytics::EngineAnalyticsService::RECORD, "CustomEvent")) {
		// Left out so that the expected lists hold only the level events.
		if (event.GetString("name") == "session_start") {
			continue;
		}
		// An event without parameters gives its name alone; otherwise a space and the JSON text
		// follow.
		const Engine::Json* parameters = event.Find("parameters");
		recorded.push_back(event.GetString("name") + (parameters != nullptr ? " " + parameters->Dump() : ""));
	}
	return recorded;
}
} // namespace

TEST_F(LevelWorld, AWinSendsTheOldLevelShowsWinAtItThenRaisesTheLevelAndOnWin) {
	Tarvo::Analytics::TvAnalytics::Initialize();
	auto& game = CreateManagers();
	BaseDataManager_Level& data = BaseDataManager_Level::Required();
	// Called before the handlers are attached, so they record the win alone. It also turns CanPlay
	// on, which the win must turn off, and makes INGAME the previous state.
	game.InGame();
	ASSERT_TRUE(game.CanPlay());

	// One list shared by three handlers, since separate recorders could not show how the events
	// interleave. The state and win handlers read the level as they run, which gives 0 and then 1.
	std::vector<std::string> order;
	Engine::Testing::EventRecorder<State> states;
	Engine::Testing::EventRecorder<int32_t> levels;
	const Engine::Subscription stateSeen = game.OnStateChanged.Subscribe([&](const State state) {
		states.Handler()(state);
		order.push_back("state at level " + std::to_string(BaseData_Level::Instance()->Level));
	});
	const Engine::Subscription levelSeen = data.OnLevelChanged.Subscribe([&](const int32_t level) {
		levels.Handler()(level);
		order.push_back("level changed");
	});
	const Engine::Subscription winSeen = game.OnWin.Subscribe(
	    [&] { order.push_back("win at level " + std::to_string(BaseData_Level::Instance()->Level)); });

	// With no score and an empty phase, level_success is expected to carry the index alone.
	game.Win(std::nullopt, "");

	EXPECT_EQ(RecordedAnalytics(), (std::vector<std::string>{
	                                   R"(level_start [{"name":"index","kind":"int32","value":0}])",
	                                   R"(level_success [{"name":"index","kind":"int32","value":0}])",
	                               }));
	ASSERT_EQ(states.Count(), 1u);
	EXPECT_EQ(std::get<0>(states.Calls()[0]), State::WIN);
	ASSERT_EQ(levels.Count(), 1u);
	EXPECT_EQ(std::get<0>(levels.Calls()[0]), 1);
	EXPECT_EQ(order, (std::vector<std::string>{"state at level 0", "level changed", "win at level 1"}));
	EXPECT_FALSE(game.CanPlay());
	EXPECT_TRUE(game.HasWon());
	EXPECT_EQ(game.PreviousState(), State::INGAME);
}

TEST_F(LevelWorld, ALossSendsTheLevelWithoutScoreAndKeepsIt) {
	Tarvo::Analytics::TvAnalytics::Initialize();
	auto& game = CreateManagers();
	BaseData_Level::Instance()->Level = 6;
	// Set first so that the check below proves that Lose clears the flag, which is false by
	// default.
	game.SetHasWon(true);
	int losses = 0;
	const Engine::Subscription lost = game.OnLose.Subscribe([&] { ++losses; });
	game.Lose();
	EXPECT_EQ(RecordedAnalytics(),
	          std::vector<std::string>{R"(level_fail [{"name":"index","kind":"int32","value":6}])"});
	EXPECT_EQ(BaseData_Level::Instance()->Level, 6);
	EXPECT_EQ(game.CurrentState(), State::LOSE);
	EXPECT_EQ(losses, 1);
	EXPECT_FALSE(game.HasWon());
	EXPECT_FALSE(game.CanPlay());
}

TEST_F(LevelWorld, TheRunnerStatesAndTheStateHeldAgain) {
	Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
	// No data manager is created, as these state changes need neither a level nor a record.
	auto& game = managers.AddComponent<Tarvo::Templates::Runner::BaseGameManager_Runner>();
	Engine::Testing::EventRecorder<State> states;
	const Engine::Subscription seen = game.OnStateChanged.Subscribe(states.Handler());
	game.EndLevel();
	game.InEndLevel();
	game.BossFight();
	game.InBossFight();
	// Two calls for each state make four reports, so entering a state already held is not
	// swallowed. Entries 1 and 3 come from the second call of each pair.
	ASSERT_EQ(states.Count(), 4u);
	EXPECT_EQ(std::get<0>(states.Calls()[1]), State::END_LEVEL);
	EXPECT_EQ(std::get<0>(states.Calls()[3]), State::BOSS_FIGHT);
	// The state already held is entered again: previous then equals current.
	EXPECT_EQ(game.PreviousState(), State::BOSS_FIGHT);
	EXPECT_EQ(game.CurrentState(), State::BOSS_FIGHT);
}
