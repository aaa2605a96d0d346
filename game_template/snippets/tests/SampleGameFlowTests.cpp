/*
 * Plays the sample game from menu to win, loss, settings and cheat, and checks the state, the
 * built level, the visible canvases and the stored record. The fixture has already run the first
 * frame, so each test begins in the menu with Level_A built. States and levels are checked right
 * after a call, while most canvas checks first need a Loop.Step(), because canvases follow a state
 * change one frame later.
 */
#include "SampleGameWorld.h"

#include "engine/core/ApplicationLifecycle.h"
#include "engine/core/Templates.h"

#include <algorithm>

using namespace Quennel::GameTemplate;
using namespace Quennel::GameTemplate::Snippets;
using Quennel::GameTemplate::Snippets::Testing::SampleGameWorld;

TEST_F(SampleGameWorld, FromTheMenuToAWinAndALossWithTheCanvasesOneFrameLaterAndTheLoseCanvasAtOnce) {
	EXPECT_EQ(States->GetState(), State::MENU);
	EXPECT_EQ(Levels(), "Level_A");
	EXPECT_EQ(Shown(), "") << "switched a frame after the change";
	World.Sdk.Loop.Step();
	EXPECT_EQ(Shown(), "MENU LEVEL COINS");

	PlayFromMenu();
	World.Sdk.Loop.Step();
	EXPECT_EQ(Shown(), "INGAME LEVEL COINS");

	Game->Win();
	EXPECT_EQ(States->GetState(), State::WIN);
	EXPECT_TRUE(Game->hasWin);
	// The win itself advances the index from 0 to 1; the level under the parent is replaced only
	// on the way back to the menu.
	EXPECT_EQ(Game->data()->level, 1);
	World.Sdk.Loop.Step();
	EXPECT_EQ(Shown(), "WIN COINS");
	EXPECT_EQ(Coins->Calls, (std::vector<std::string>{"Show 0", "Play 100", "Count to 0"}));

	Screens->RequestAd();
	EXPECT_EQ(States->GetState(), State::MENU);
	EXPECT_EQ(Levels(), "Level_B") << "the next level replaced the first";
	World.Sdk.Loop.Step();
	EXPECT_EQ(Shown(), "MENU LEVEL COINS");

	PlayFromMenu();
	World.Sdk.Loop.Step();
	Game->Lose();
	EXPECT_EQ(States->GetState(), State::LOSE);
	EXPECT_FALSE(Game->hasWin);
	EXPECT_EQ(Shown(), "INGAME LOSE LEVEL COINS") << "the lose canvas at once, the rest a frame later";
	World.Sdk.Loop.Step();
	EXPECT_EQ(Shown(), "LOSE");

	Screens->RequestAd();
	// Losing leaves the index at 1, and 1 % 2 picks Level_B again.
	EXPECT_EQ(Levels(), "Level_B") << "a retry builds the same level again";
	EXPECT_EQ(Game->data()->level, 1);
	EXPECT_EQ(Entered, (std::vector<State>{State::MENU, State::INGAME, State::WIN, State::MENU, State::INGAME,
	                                       State::LOSE, State::MENU}));
}

// PlayFromMenu uses the one tap that counts. The later taps fall in INGAME and WIN and must add no
// further INGAME entry.
TEST_F(SampleGameWorld, TheStartGestureActsOnlyInTheMenu) {
	PlayFromMenu();
	Tap();
	Game->Win();
	Tap();
	EXPECT_EQ(States->GetState(), State::WIN);
	EXPECT_EQ(std::count(Entered.begin(), Entered.end(), State::INGAME), 1);
}

TEST_F(SampleGameWorld, AWonLevelIsStoredOnlyWhenTheApplicationIsPausedOrQuits) {
	EXPECT_EQ(StoredLevel(), 0) << "the new record is stored when it is created";
	PlayFromMenu();
	Game->Win();
	Screens->RequestAd();
	PlayFromMenu();
	Game->Win();
	World.Sdk.Loop.Step(10);
	// Two wins have raised the index in memory to 2, yet ten more frames still leave 0 in the
	// store.
	EXPECT_EQ(StoredLevel(), 0);
	Engine::ApplicationLifecycle::NotifyPause(true);
	EXPECT_EQ(StoredLevel(), 2);
	// Changed after the pause has stored 2, so reading 7 shows that quitting stores the record
	// again.
	Game->data()->level = 7;
	Engine::ApplicationLifecycle::NotifyQuit();
	EXPECT_EQ(StoredLevel(), 7);
}

TEST_F(SampleGameWorld, TheLevelsCycleByTheLevelIndexModuloTheirNumber) {
	const struct Case {
		int32_t Level;
		// With two levels, 4 % 2 = 0 gives Level_A and 5 % 2 = 1 gives Level_B. In C++ -3 % 2 is
		// -1, which is no valid index, so the last case requires a negative level to land on index
		// 1.
		const char* Built;
	} cases[] = {{0, "Level_A"}, {1, "Level_B"}, {4, "Level_A"}, {5, "Level_B"}, {-3, "Level_B"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Level);
		Game->data()->level = c.Level;
		Game->InMenu();
		World.Sdk.Loop.Step();
		EXPECT_EQ(Levels(), c.Built);
		// The fixture puts the LevelManager object at z = 5 and leaves the parent unmoved, so a
		// level must take the manager's position.
		EXPECT_EQ(Levelling->m_Parent.Get()->GetChild(0)->position(), (Engine::Vector3{0.0f, 0.0f, 5.0f}));
	}
}

TEST_F(SampleGameWorld, TwoMenuEntriesInOneFrameLeaveOneLevel) {
	Game->InMenu();
	Game->InMenu();
	// Checked before and after the step: the replaced level must be gone from the parent at once,
	// not just by the next frame.
	EXPECT_EQ(Levels(), "Level_A");
	World.Sdk.Loop.Step();
	EXPECT_EQ(Levels(), "Level_A");
}

TEST_F(SampleGameWorld, WithoutLevelsTheMenuLogsTheErrorAndBuildsNothing) {
	TheLibrary->m_Levels.clear();
	Game->InMenu();
	World.Sdk.Loop.Step();
	// The fixture had already built Level_A, so an empty result also shows that the old level is
	// removed when there is none to replace it.
	EXPECT_EQ(Levels(), "");
	EXPECT_EQ(Log.Count(Engine::LogType::Error, "[LEVEL MANAGER] There is no levels to load in LIBRARY"), 1);
}

TEST_F(SampleGameWorld, ClosingTheSettingsReturnsToTheMenuOnceWithoutRebuildingTheLevel) {
	// The object's address is kept because a rebuilt level would carry the same name, "Level_A".
	const Engine::SceneObject* const level = Levelling->m_Parent.Get()->GetChild(0) != nullptr
	                                             ? &Levelling->m_Parent.Get()->GetChild(0)->sceneObject()
	                                             : nullptr;
	ASSERT_NE(level, nullptr);
	World.Sdk.Loop.Step();
	Screens->OpenSettings();
	EXPECT_EQ(States->GetState(), State::SETTINGS);
	World.Sdk.Loop.Step();
	EXPECT_EQ(Shown(), "MENU SETTINGS LEVEL COINS");
	Screens->CloseSettings();
	Screens->CloseSettings();
	EXPECT_EQ(std::count(Entered.begin(), Entered.end(), State::MENU), 2) << "the start and one close";
	EXPECT_EQ(&Levelling->m_Parent.Get()->GetChild(0)->sceneObject(), level);
	// At 50 frames a second, 20 frames are 0.4 s, short of the half second; the next 10 bring it
	// to 0.6 s, past it.
	World.Sdk.Loop.Step(20);
	EXPECT_EQ(Shown(), "MENU SETTINGS LEVEL COINS") << "hidden half a second later";
	World.Sdk.Loop.Step(10);
	EXPECT_EQ(Shown(), "MENU LEVEL COINS");
	Screens->OpenSettings();
	Screens->CloseSettings();
	EXPECT_EQ(std::count(Entered.begin(), Entered.end(), State::MENU), 3) << "reopened, it closes again";
}

TEST_F(SampleGameWorld, TheCheatSetsTheLevelFromItsShownNumberAndRebuilds) {
	GameManager::SetCurrentLevel(6);
	// Shown numbers start at 1, so 6 becomes index 5, and 5 % 2 = 1 builds Level_B. A shown 0
	// would give -1 and is held at 0 instead.
	EXPECT_EQ(Game->data()->level, 5);
	EXPECT_EQ(Levels(), "Level_B");
	GameManager::SetCurrentLevel(0);
	EXPECT_EQ(Game->data()->level, 0);
	EXPECT_EQ(Levels(), "Level_A");
}
