/*
 * Drives the screens and the game manager through whole rounds and checks the state, the purse,
 * the level index and the logged events after each move. The fixture builds the scene by hand and
 * runs one frame; a test then starts a level with StartLevel, ends it through the game manager and
 * calls the button or ad callbacks directly. Time moves only when the loop is stepped, at 0.02 s a
 * frame, so a delay is checked by stepping to just before and just after it. The interface has to
 * be free before a tap can start a level.
 */
#include "BrenkWorld.h"

#include "game/brenk/AuthoredTypes.h"
#include "game/brenk/BonusMultiplier.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelManager.h"

#include "game_template/daily_reward/DailyRewardController.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/testing/FakeAds.h"
#include "sdks/engine_analytics/EngineAnalyticsService.h"
#include "toolkit/controls/ControlManager.h"

#include "engine/core/Behaviour.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/UIGroup.h"

#include <string>
#include <vector>

using BrenkTests::BrenkWorld;
using Mirrowick::Brenk::BonusMultiplier;
using Mirrowick::Brenk::GameManager;
using Mirrowick::Brenk::InterfaceManager;
using Mirrowick::Brenk::LevelManager;
using Quennel::GameTemplate::State;

namespace {
// Counts the openings of the object it sits on.
class Openings : public Engine::Behaviour {
public:
	int Count = 0;

protected:
	// Counts each switch-on, so an offer that is already open is not counted again until it has
	// been closed.
	void OnEnable() override { ++Count; }
};

// The game scene with its canvases, the screen manager created before the game manager, the level manager after it
// with one hand-made model; 50 frames a second.
class BrenkFlow : public BrenkWorld {
protected:
	BrenkFlow() {
		Mirrowick::Brenk::RegisterAuthoredTypes();
		WriteResource("Levels/Plain", R"({"name": "Plain", "components": [{"type": "LevelInfo_Brenk"}]})");
		WriteResource("Library", R"({"m_Levels": ["Levels/Plain"]})");
		Tarvo::Analytics::TvAnalytics::Initialize();
		Engine::SceneObject& interfaceObject = Engine::SceneObject::Create("Interface");
		Screens = &interfaceObject.AddComponent<InterfaceManager>();
		Group = &interfaceObject.AddComponent<Engine::UIGroup>();
		// The scene authors the interface locked: the menu frees it.
		Group->SetInteractable(false);
		Screens->m_MainCanvasGroup = Engine::Handle<Engine::UIGroup>(Group);
		Screens->m_CNV_MENU = Canvas("Menu");
		Screens->m_CNV_INGAME = Canvas("InGame");
		Screens->m_CNV_WIN = Canvas("Win");
		Screens->m_CNV_LOSE = Canvas("Lose");
		Screens->m_CNV_ChestRoom = Canvas("ChestRoom");
		Screens->m_ShopButton = Canvas("ShopButton");
		Multiplier = &Engine::SceneObject::Create("Multiplier").AddComponent<BonusMultiplier>();
		Screens->m_BonusMultiplier = Engine::Handle<BonusMultiplier>(Multiplier);
		Engine::SceneObject& dailyReward = Engine::SceneObject::Create("DailyReward");
		// Switched off before the counter is added, so building the scene counts no opening and
		// the tests start from 0.
		dailyReward.SetActive(false);
		DailyOffers = &dailyReward.AddComponent<Openings>();
		Screens->m_DailyRewardController = Engine::Handle<Quennel::DailyRewardSystem::DailyRewardController>(
		    &dailyReward.AddComponent<Quennel::DailyRewardSystem::DailyRewardController>());
		Game = &CreateGame();
		Levels = &Engine::SceneObject::Create("Levels").AddComponent<LevelManager>();
		// The first frame is where the game manager enters its starting state, so each test begins
		// in the menu.
		Loop->Step();
	}

	// A bare object is enough for a canvas, since the tests read only its active switch.
	static Engine::Handle<Engine::SceneObject> Canvas(const char* name) {
		return Engine::Handle<Engine::SceneObject>(&Engine::SceneObject::Create(name));
	}

	// A 0.05 s press at one point. The stamp then moves on a whole second, so two taps in a row
	// stay separate gestures.
	void Tap() {
		Tarvo::Controls::ControlManager& controls = Tarvo::Controls::ControlManager::Instance();
		controls.NotifyInputPressed(0, {300, 300}, m_Stamp);
		controls.NotifyInputReleased(0, {300, 300}, m_Stamp + 0.05f);
		m_Stamp += 1.0f;
	}

	// A level started from the menu once the interface is free.
	void StartLevel(const int32_t level) {
		// The record holds an index from zero and the level manager a number from one:
		// StartLevel(4) sets 4 and 5.
		Game->data()->level = level;
		Levels->m_Level = level + 1;
		Levels->m_CurrencyToEarn = 40;
		// 15 frames are 0.3 s, enough for the menu to free the interface; a tap before that is
		// ignored.
		Loop->Step(15);
		Tap();
		// A failed ASSERT leaves only this helper, so the calling test still runs on.
		ASSERT_EQ(States->GetState(), State::INGAME);
	}

	[[nodiscard]] std::vector<std::string> LevelEventNames() const {
		std::vector<std::string> names;
		for (const Engine::Json& event : Sdks::Testing::SdkTestEnvironment::Recorded(
		         Sdks::EngineAnalytics::EngineAnalyticsService::RECORD, "CustomEvent")) {
			// Other custom events may share the record, so only the level ones are kept, in the
			// order they were sent.
			if (event.GetString("name").starts_with("level_")) {
				names.push_back(event.GetString("name"));
			}
		}
		return names;
	}

	InterfaceManager* Screens = nullptr;
	Engine::UIGroup* Group = nullptr;
	BonusMultiplier* Multiplier = nullptr;
	LevelManager* Levels = nullptr;
	GameManager* Game = nullptr;
	Openings* DailyOffers = nullptr;

private:
	float m_Stamp = 10.0f;
};
} // namespace

TEST_F(BrenkFlow, APressBeforeTheMenuFreesTheInterfaceIsIgnoredALaterOneStartsTheLevel) {
	EXPECT_EQ(States->GetState(), State::MENU);
	// With the fixture's own frame this is 0.12 s into the menu, still locked. The 10 frames
	// further down bring it to 0.32 s, when the interface is free.
	Loop->Step(5);
	Tap();
	EXPECT_EQ(States->GetState(), State::MENU);
	EXPECT_TRUE(LevelEventNames().empty());
	Loop->Step(10);
	Tap();
	EXPECT_EQ(States->GetState(), State::INGAME);
	EXPECT_EQ(LevelEventNames(), std::vector<std::string>{"level_start"});
	Loop->Step();
	EXPECT_TRUE(Screens->m_CNV_INGAME.Get()->activeSelf());
	EXPECT_FALSE(Screens->m_CNV_MENU.Get()->activeSelf());
	// A tap during play must not log a second start.
	Tap();
	EXPECT_EQ(LevelEventNames(), std::vector<std::string>{"level_start"});
}

TEST_F(BrenkFlow, TheNextButtonCreditsThePurseOnceAndThreeKeysOpenTheChestRoomOneSecondLater) {
	const struct Case {
		int Keys;
		State After;
	} cases[] = {{3, State::CHEST_ROOM}, {2, State::MENU}};
	// StartLevel puts the index back to 4 on each pass, so both cases end at 5.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Keys);
		StartLevel(4);
		Game->data()->KeyCount = c.Keys;
		// Read anew on each pass, because the first case has already added its 40.
		const int32_t coins = Game->data()->coins;
		Game->Win();
		Screens->OnPressNextButton();
		Screens->OnPressNextButton();
		EXPECT_EQ(Game->data()->coins, coins + 40);
		// 45 frames are 0.9 s after the press, so the win screen still stands; 10 more make 1.1 s
		// and the next state has come.
		Loop->Step(45);
		EXPECT_EQ(States->GetState(), State::WIN);
		Loop->Step(10);
		EXPECT_EQ(States->GetState(), c.After);
		if (c.After == State::CHEST_ROOM) {
			// The next case starts from the menu, so the chest room has to be left first.
			Screens->CloseChestRoom();
			EXPECT_EQ(States->GetState(), State::MENU);
		}
		EXPECT_EQ(Game->data()->level, 5);
	}
}

TEST_F(BrenkFlow, ARetryAfterALossRebuildsTheSameLevelWithoutAnInterstitial) {
	StartLevel(2);
	Game->Lose();
	// The lose screen waits a second: hidden after 0.2 s, shown after 1.1 s.
	Loop->Step(10);
	EXPECT_FALSE(Screens->m_CNV_LOSE.Get()->activeSelf());
	Loop->Step(45);
	EXPECT_TRUE(Screens->m_CNV_LOSE.Get()->activeSelf());
	Screens->OnPressRetryButton();
	EXPECT_EQ(States->GetState(), State::MENU);
	EXPECT_FALSE(Screens->m_SecurityOnPlayBeforeInterFinished);
	EXPECT_EQ(Game->data()->level, 2);
	EXPECT_EQ(LevelEventNames(), (std::vector<std::string>{"level_start", "level_fail"}));
}

TEST_F(BrenkFlow, CompletedRewardedAdsMultiplyThePurseOrSkipTheLevelWithoutAnInterstitial) {
	StartLevel(3);
	Multiplier->m_MultiplierSelected = 3;
	Game->Win();
	const int32_t coins = Game->data()->coins;
	// An ad closed without its reward credits nothing and leaves the later, completed one free to
	// pay.
	Screens->OnAfterCloseRewardedAd_Win(false);
	EXPECT_EQ(Game->data()->coins, coins);
	Screens->OnAfterCloseRewardedAd_Win(true);
	Screens->OnPressNextButton();
	// The purse of 40 times the selected 3 gives 120; the press on Next after it adds nothing
	// more.
	EXPECT_EQ(Game->data()->coins, coins + 120);
	EXPECT_TRUE(Screens->m_ShowedRewardedAd);
	Loop->Step(55);
	EXPECT_EQ(States->GetState(), State::MENU);

	StartLevel(6);
	Game->Lose();
	// After a loss the win callback pays nothing, so the coins stay where the first round left
	// them.
	Screens->OnAfterCloseRewardedAd_Win(true);
	EXPECT_EQ(Game->data()->coins, coins + 120);
	Screens->OnSkipRewardedAdClosed(true);
	// A repeated callback must not skip twice: the index goes from 6 to 7, not to 8.
	Screens->OnSkipRewardedAdClosed(true);
	EXPECT_EQ(Game->data()->level, 7);
	EXPECT_EQ(States->GetState(), State::MENU);
}

TEST_F(BrenkFlow, TheDailyRewardIsOfferedOnceAtTheFirstMenuAfterTheLevelGrewAndTheShopButtonFromLevelTwoOn) {
	EXPECT_EQ(DailyOffers->Count, 0);
	EXPECT_FALSE(Screens->m_ShopButton.Get()->activeSelf());
	for (int level = 0; level < 2; ++level) {
		StartLevel(level);
		Game->Win();
		Screens->OnPressNextButton();
		Loop->Step(55);
		EXPECT_EQ(States->GetState(), State::MENU);
		// The first win brings the offer; the second must leave the count at 1.
		EXPECT_EQ(DailyOffers->Count, 1);
	}
	EXPECT_TRUE(Screens->m_ShopButton.Get()->activeSelf());
}

TEST_F(BrenkFlow, AStartGestureWithoutAGameTypeIsIgnoredWithALogLine) {
	Loop->Step(15);
	// Cleared only once the interface is free, so the missing type is the one reason left for
	// ignoring the tap.
	Game->gameType = nullptr;
	Engine::Testing::LogCapture log;
	Tap();
	EXPECT_EQ(States->GetState(), State::MENU);
	EXPECT_TRUE(LevelEventNames().empty());
	EXPECT_EQ(log.Count(Engine::LogType::Warning,
	                    "[InterfaceManager] The game manager has no game type; the start gesture is ignored"),
	          1);
}

TEST_F(BrenkFlow, AnInterstitialDueAfterAWinHoldsTheStartGestureUntilItClosesThenTheMenuComes) {
	StartAds();
	StartLevel(2);
	Game->Win();
	Screens->OnPressNextButton();
	// After 1.1 s the menu would be due, but the interstitial comes first and the state stays at
	// WIN until it is closed.
	Loop->Step(55);
	ASSERT_NE(Tarvo::MobileToolkit::Testing::FindOverlay("EditorFakeAds_Interstitial"), nullptr);
	EXPECT_EQ(States->GetState(), State::WIN);
	Tap();
	EXPECT_EQ(States->GetState(), State::WIN);
	Tarvo::MobileToolkit::Testing::Press("EditorFakeAds_Interstitial", "CloseButton");
	EXPECT_EQ(States->GetState(), State::MENU);
	EXPECT_EQ(Game->data()->level, 3);
	Loop->Step(15);
	Tap();
	EXPECT_EQ(States->GetState(), State::INGAME);
}

TEST_F(BrenkFlow, AStartGestureWithoutALevelIsIgnoredWithALogLine) {
	TheLibrary->m_Levels.clear();
	// Entering the menu again makes the level manager load from the emptied library, which leaves
	// it without a level.
	Game->InMenu();
	Loop->Step(15);
	Engine::Testing::LogCapture log;
	Tap();
	EXPECT_EQ(States->GetState(), State::MENU);
	EXPECT_TRUE(LevelEventNames().empty());
	EXPECT_EQ(log.Count(Engine::LogType::Warning,
	                    "[InterfaceManager] There is no level to play; the start gesture is ignored"),
	          1);
}
