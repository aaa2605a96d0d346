/*
 * Runs the game scene as the application builds it and plays it by touch, from the first menu to a
 * relaunch. The fixture writes the assets a build reads, Build creates the scene and its finger,
 * and Click turns an object's path into a screen point that is pressed and released over real
 * frames. Results are read from the live objects, the record and the logged events, and in the
 * drawing fixture from pixels of the rendered frame. Assets, clock and ad platform have to be set
 * up before Build. Relaunch followed by Build stands for the next start of the game, with the save
 * kept.
 */
#include "AuthoredScreensWorld.h"
#include "BrenkWorld.h"

#include "game/brenk/BonusMultiplier.h"
#include "game/brenk/CoinManager.h"
#include "game/brenk/DailyRewardCalendar.h"
#include "game/brenk/GameScene.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/LevelInfo_Brenk.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/ShopUI.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/testing/FakeAds.h"
#include "sdks/engine_analytics/EngineAnalyticsService.h"

#include "engine/app/LocalClock.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Font.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using BrenkTests::BrenkWorld;
using Mirrowick::Brenk::GameManager;
using Mirrowick::Brenk::GameScene;
using Mirrowick::Brenk::InterfaceManager;
using Mirrowick::Brenk::LevelInfo_Brenk;
using Mirrowick::Brenk::LevelManager;
using Quennel::GameTemplate::State;

namespace {
// One size serves the simulated screen, the tap points and the offscreen picture, so a screen
// point is also a pixel of the picture.
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

// The game scene as the application builds it, on a phone-shaped screen, from assets of two hand-made levels; presses
// come through the input device as a finger's would.
class BrenkScene : public BrenkWorld {
protected:
	BrenkScene() {
		WriteResource("GameType", R"({"m_name": "Brenk"})");
		// Each level brings its camera rig, as the game's do.
		WriteResource("Levels/One", R"({"name": "One", "components": [{"type": "LevelInfo_Brenk"}],
		                               "children": [{"name": "CameraRig", "template": "CameraRig"}]})");
		WriteResource("Levels/Two", R"({"name": "Two", "components": [{"type": "LevelInfo_Brenk"}],
		                               "children": [{"name": "CameraRig", "template": "CameraRig"}]})");
		WriteResource("Library", R"({"m_Levels": ["Levels/One", "Levels/Two"]})");
		// The stream is a temporary that closes at the end of the statement, so the file is
		// complete before a build reads it.
		std::ofstream(std::filesystem::path(std::getenv("BRENK_ASSETS_DIR")) / "Resources/Localization.csv")
		    << "ID;ENG\nGeneric/LevelX;Level #X#\n";
		// The game's authored screens, as the scene places them.
		const std::filesystem::path screens =
		    std::filesystem::path(std::getenv("BRENK_ASSETS_DIR")) / "Resources/Screens";
		// Copying does not create missing folders, so the target folder has to come first.
		std::filesystem::create_directories(screens);
		for (const char* screen : {"CNV_ChestRoom", "CNV_Shop", "SkinPreviewStage", "CNV_SETTINGS"}) {
			// With its default options the copy throws if the target exists, so each test needs an
			// asset folder that does not hold these files yet.
			std::filesystem::copy_file(BrenkTests::PROJECT_ASSETS / "Resources/Screens" /
			                               (std::string(screen) + ".json"),
			                           screens / (std::string(screen) + ".json"));
		}
		std::filesystem::copy_file(BrenkTests::PROJECT_ASSETS / "Resources/SceneValues.json",
		                           screens.parent_path() / "SceneValues.json");
		// Noon, so a test never runs across midnight.
		Engine::LocalClock::SetNowForTests(Today());
	}
	// The fixed time is shared by the whole process; without this, later tests would keep running
	// on it.
	~BrenkScene() override { Engine::LocalClock::SetNowForTests(std::nullopt); }

	// The one day all the tests agree on, so a test gets the next day by adding one to it and
	// stays at noon.
	[[nodiscard]] static Engine::LocalClock::DateTime Today() {
		using namespace std::chrono;
		return local_days{year{2024} / 5 / 14} + hours{12};
	}

	// Sets the screen size before the scene is laid out, then runs the first frame, in which the
	// menu opens. It is called again after Relaunch.
	void Build() {
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		// The input device owns the source; only a plain pointer is kept here, and each new build
		// replaces it.
		m_Finger = &Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
		Tarvo::Analytics::TvAnalytics::Initialize();
		GameScene::Build();
		Loop->Step();
	}

	// A press and release at point, then the frame that answers it.
	void Touch(const Engine::Vector2 point) {
		// If the loop stands at frame 10, the press comes in frame 11 and the release in 12, and
		// frame 13 answers. Each touch therefore takes 0.06 s of play, which counts towards the
		// delays below.
		const int frame = Loop->Frame() + 1;
		m_Finger->Press(frame, 0, point);
		m_Finger->Release(frame + 1, 0, point);
		Loop->Step(3);
	}

	// The screen point inside the interface object at path, at fractions of its rectangle.
	[[nodiscard]] static Engine::Vector2 PointIn(const std::string& path, const Engine::Vector2 at = {0.5f, 0.5f}) {
		const Engine::Transform* const object = Canvas().Find(path);
		EXPECT_NE(object, nullptr) << path;
		// EXPECT does not stop the function, so this keeps a missing object from being
		// dereferenced. The test has failed by then, and the touch lands at the origin.
		if (object == nullptr) {
			return {};
		}
		const std::array<Engine::Vector3, 4> corners = Engine::RectTransform::Of(*object).GetWorldCorners();
		// Moves from one corner towards the opposite one: with x from 100 to 200, a fraction of
		// 0.1 gives 110.
		return {corners[0].x + (corners[2].x - corners[0].x) * at.x,
		        corners[0].y + (corners[2].y - corners[0].y) * at.y};
	}

	void Click(const std::string& path) { Touch(PointIn(path)); }
	// Away from every button and label.
	void TapTheScene() { Touch({WIDTH * 0.5f, HEIGHT * 0.55f}); }

	[[nodiscard]] static Engine::Transform& Canvas() {
		return InterfaceManager::Instance()->m_MainCanvasGroup.Get()->transform();
	}
	// True when the object exists and its own switch is on. A path that leads nowhere counts as
	// not shown.
	[[nodiscard]] static bool Shown(const std::string& screen) {
		const Engine::Transform* const object = Canvas().Find(screen);
		return object != nullptr && object->sceneObject().activeSelf();
	}
	[[nodiscard]] static State Current() { return Quennel::GameTemplate::StateManager::Instance()->GetState(); }
	// The live record, not a copy: writing through it changes what the game plays with.
	[[nodiscard]] static Mirrowick::Brenk::Data& Record() { return *GameManager::Instance()->data(); }

	[[nodiscard]] static std::vector<std::string> LevelEvents() {
		std::vector<std::string> events;
		for (const Engine::Json& event : Sdks::Testing::SdkTestEnvironment::Recorded(
		         Sdks::EngineAnalytics::EngineAnalyticsService::RECORD, "CustomEvent")) {
			if (event.GetString("name").starts_with("level_")) {
				events.push_back(event.GetString("name"));
			}
		}
		return events;
	}

private:
	Engine::ScriptedInput* m_Finger = nullptr;
};
} // namespace

TEST_F(BrenkScene, ItsFirstFrameOpensTheMenuOverTheSavedLevelWithTheScreenManagerBoundFirst) {
	// Opened before the build, so errors raised while the scene is being made are caught as well.
	Engine::Testing::LogCapture log;
	Build();
	// The empty text is contained in every message, so this demands that no error at all was
	// logged.
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, ""), 0);
	ASSERT_NE(GameManager::Instance(), nullptr);
	ASSERT_NE(GameManager::Instance()->GetGameType(), nullptr);
	// The game type takes hold of the screen manager at start-up, which works only if that manager
	// exists before the game manager.
	EXPECT_EQ(GameManager::Instance()->GetGameType()->GetInterfaceManager(), InterfaceManager::Instance());
	EXPECT_EQ(Current(), State::MENU);
	Loop->Step();
	for (const char* screen : {"CNV_MENU", "CNV_LEVEL", "CNV_COINS", "CNV_Key"}) {
		EXPECT_TRUE(Shown(screen)) << screen;
	}
	for (const char* screen : {"CNV_INGAME", "CNV_WIN", "CNV_LOSE", "CNV_SETTINGS", "CNV_Shop", "CNV_ChestRoom"}) {
		EXPECT_FALSE(Shown(screen)) << screen;
	}
	const LevelInfo_Brenk* const level = LevelManager::Instance()->LevelInfo();
	ASSERT_NE(level, nullptr);
	EXPECT_EQ(level->name(), "One");
	EXPECT_EQ(level->transform().parent(), LevelManager::Instance()->m_Parent.Get());
	EXPECT_NE(level->transform().parent(), nullptr);
	// The first level hides the shop button.
	EXPECT_FALSE(Shown("CNV_MENU/ShopButtonHolder"));
}

TEST_F(BrenkScene, AWalkFromTheMenuThroughAWinALossAndTheSettingsIsReadBackByTheNextLaunch) {
	Build();
	// With the first frame that makes 0.1 s, and the touch ends at 0.16 s, still inside the locked
	// time.
	Loop->Step(4);
	TapTheScene();
	EXPECT_EQ(Current(), State::MENU) << "within 0.2 s of the menu";
	Loop->Step(10);
	TapTheScene();
	ASSERT_EQ(Current(), State::INGAME);
	EXPECT_TRUE(Shown("CNV_INGAME"));
	EXPECT_FALSE(Shown("CNV_MENU"));

	// A handle to the first level's object, to see later that the object is really gone and not
	// just replaced in the level manager.
	const Engine::Handle<LevelInfo_Brenk> first(LevelManager::Instance()->LevelInfo());
	LevelManager::Instance()->EarnCurrency(30);
	LevelManager::Instance()->TriggerWin();
	ASSERT_EQ(Current(), State::WIN);
	Loop->Step();
	EXPECT_TRUE(Shown("CNV_WIN"));
	Click("CNV_WIN/Panel/NextButton");
	// The second click falls inside the delay before the next level and must not pay the purse
	// again; the coin total at the end would show it.
	Click("CNV_WIN/Panel/NextButton");
	// These 50 frames and the second click's 3 make 1.06 s, just past the one-second delay.
	Loop->Step(50);
	ASSERT_EQ(Current(), State::MENU);
	EXPECT_EQ(first.Get(), nullptr);
	ASSERT_NE(LevelManager::Instance()->LevelInfo(), nullptr);
	// Searching the whole scene finds the current level, so no leftover of the old one turns up
	// first.
	EXPECT_EQ(Engine::Object::FindFirstOfType<LevelInfo_Brenk>(), LevelManager::Instance()->LevelInfo());
	EXPECT_EQ(LevelManager::Instance()->LevelInfo()->name(), "Two");
	EXPECT_EQ(Record().level, 1);
	// The first menu after the level grew offers the day's reward over it.
	ASSERT_TRUE(Shown("CNV_DailyReward"));
	Loop->Step(15);
	Click("CNV_DailyReward/Panel/CollectButton");
	// Two seconds for the coins to fly and the panel to close; only then is the interface free for
	// the next tap.
	Loop->Step(100);
	EXPECT_FALSE(Shown("CNV_DailyReward"));
	EXPECT_TRUE(InterfaceManager::Instance()->m_MainCanvasGroup.Get()->interactable());

	TapTheScene();
	ASSERT_EQ(Current(), State::INGAME);
	GameManager::Instance()->Lose();
	// 0.2 s after the loss the screen is still hidden; with the 45 frames below it is 1.1 s and
	// the screen has come.
	Loop->Step(10);
	EXPECT_FALSE(Shown("CNV_LOSE")) << "one second after the loss";
	Loop->Step(45);
	ASSERT_TRUE(Shown("CNV_LOSE"));
	Click("CNV_LOSE/Panel/RetryButton");
	ASSERT_EQ(Current(), State::MENU);
	// A retry rebuilds the same level and leaves the index alone.
	EXPECT_EQ(LevelManager::Instance()->LevelInfo()->name(), "Two");
	EXPECT_EQ(Record().level, 1);

	// Past the menu entry's pending hide of the settings.
	Loop->Step(30);
	// Going to the settings and back also enters the menu, but must not rebuild the level: the
	// object has to be the same one afterwards.
	const Engine::Handle<LevelInfo_Brenk> kept(LevelManager::Instance()->LevelInfo());
	Click("CNV_MENU/SettingsButton");
	ASSERT_EQ(Current(), State::SETTINGS);
	EXPECT_TRUE(Shown("CNV_SETTINGS"));
	EXPECT_TRUE(Shown("CNV_MENU"));
	// Once the panel has grown in.
	Loop->Step(20);
	Click("CNV_SETTINGS/Close");
	EXPECT_EQ(Current(), State::MENU);
	Loop->Step(30);
	EXPECT_FALSE(Shown("CNV_SETTINGS"));
	EXPECT_EQ(LevelManager::Instance()->LevelInfo(), kept.Get());
	EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start", "level_success", "level_start", "level_fail"}));
	// The purse and the first day's reward flew to the counter coin by coin.
	EXPECT_EQ(Record().coins, 30 + 50);

	// From here on the values can come only from the save. Index 1 is level number 2, which is
	// also enough to show the shop button.
	Relaunch();
	Build();
	EXPECT_EQ(Record().level, 1);
	EXPECT_EQ(Record().coins, 30 + 50);
	EXPECT_EQ(LevelManager::Instance()->Level(), 2);
	EXPECT_EQ(LevelManager::Instance()->LevelInfo()->name(), "Two");
	Loop->Step();
	EXPECT_TRUE(Shown("CNV_MENU/ShopButtonHolder"));
}

TEST_F(BrenkScene, WithoutItsGameTypeOrItsLevelsTheSceneStillRunsAndStaysInItsMenu) {
	// Each case breaks one asset and leaves the other whole: an empty game type text, then a
	// library without levels. Each error must appear once, and the scene must go on running.
	const struct Case {
		const char* GameType;
		const char* Library;
		const char* Error;
	} cases[] = {
	    {"", R"({"m_Levels": ["Levels/One"]})", "No gameType is defined in GameManager ! "},
	    {R"({"m_name": "Brenk"})", "{}", "[LEVEL MANAGER] There is no levels to load in LIBRARY"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Error);
		Relaunch();
		WriteResource("GameType", c.GameType);
		WriteResource("Library", c.Library);
		Engine::Testing::LogCapture log;
		Build();
		// Well past the locked time, so the tap is ignored for want of the asset and not because
		// it came too early.
		Loop->Step(20);
		TapTheScene();
		EXPECT_EQ(log.Count(Engine::LogType::Error, c.Error), 1);
		EXPECT_TRUE(LevelEvents().empty());
	}
}

namespace {
using Tarvo::MobileToolkit::Testing::FindOverlay;
using Tarvo::MobileToolkit::Testing::Press;

constexpr const char* REWARDED_OVERLAY = "EditorFakeAds_Rewarded";
constexpr const char* INTERSTITIAL_OVERLAY = "EditorFakeAds_Interstitial";

// The scene on the fake ad platform, at a level index past the interstitial's first level, so only a completed
// rewarded ad keeps the interstitial away.
class BrenkSceneWithAds : public BrenkScene {
protected:
	// Brings the scene to a running level with ads at hand. A failed ASSERT in here keeps the
	// test's body from running, so the tests can rely on being in game.
	void SetUp() override {
		// The ad platform is started before the build, so the scene finds it from its first frame.
		StartAds();
		Build();
		Record().level = 3;
		// The menu is entered again so that the level manager takes up the index just written.
		GameManager::Instance()->InMenu();
		Loop->Step(15);
		// The level grew in this run: the day's reward comes first.
		ASSERT_TRUE(Shown("CNV_DailyReward"));
		Click("CNV_DailyReward/Panel/CollectButton");
		Loop->Step(100);
		TapTheScene();
		ASSERT_EQ(Current(), State::INGAME);
	}
};
} // namespace

TEST_F(BrenkSceneWithAds, AWinsWheelAndItsCompletedRewardedAdCreditThePurseTimesTheSelectionOnceWithoutAnInterstitial) {
	// A purse of 30, the amount the wheel will multiply.
	LevelManager::Instance()->EarnCurrency(30);
	LevelManager::Instance()->TriggerWin();
	Loop->Step(10);
	ASSERT_TRUE(Shown("CNV_WIN/Panel/ClaimButton/Ready")) << "a rewarded video is ready";
	EXPECT_FALSE(Shown("CNV_WIN/Panel/ClaimButton/Waiting"));
	EXPECT_EQ(Canvas().Find("CNV_WIN/Panel/TotalCoins")->sceneObject().GetComponent<Engine::Text>()->text(), "30");
	const Mirrowick::Brenk::BonusMultiplier& wheel = *InterfaceManager::Instance()->m_BonusMultiplier.Get();
	// The arrow swings across the dial: more than one value comes up.
	std::vector<int32_t> seen;
	// 1.2 s of swinging, noting each value the first time it comes up.
	for (int frame = 0; frame < 60; ++frame) {
		Loop->Step();
		if (std::find(seen.begin(), seen.end(), wheel.m_MultiplierSelected) == seen.end()) {
			seen.push_back(wheel.m_MultiplierSelected);
		}
	}
	EXPECT_GE(seen.size(), 3u);

	// Read after the day's reward has been paid, so the difference at the end is the purse alone.
	const int32_t coins = Record().coins;
	Click("CNV_WIN/Panel/ClaimButton");
	ASSERT_NE(FindOverlay(REWARDED_OVERLAY), nullptr);
	// Read only once the ad is open: the arrow moves on during the click itself, so an earlier
	// reading could be off.
	const int32_t multiplier = wheel.m_MultiplierSelected;
	EXPECT_GE(multiplier, 2);
	Loop->Step(20);
	EXPECT_EQ(wheel.m_MultiplierSelected, multiplier) << "the arrow waits while the ad plays";
	Press(REWARDED_OVERLAY, "RewardButton");
	Loop->Step(2);
	// The plain purse is no longer offered.
	InterfaceManager::Instance()->OnPressNextButton();
	// 2.4 s cover both the delay before the next level and the flight of the coins.
	Loop->Step(120);
	// Paid once and multiplied: a selection of 3 would add 90. A plain purse on top would make it
	// 120 and fail.
	EXPECT_EQ(Record().coins, coins + 30 * multiplier);
	EXPECT_EQ(Current(), State::MENU);
	EXPECT_EQ(Record().level, 4);
	EXPECT_EQ(FindOverlay(INTERSTITIAL_OVERLAY), nullptr);
}

TEST_F(BrenkSceneWithAds, ALossSkippedThroughTheRewardedAdRaisesTheLevelWithoutAnInterstitialAndAnAbandonedOneRetries) {
	GameManager::Instance()->Lose();
	// 1.2 s, past the one second that the lose screen waits.
	Loop->Step(60);
	ASSERT_TRUE(Shown("CNV_LOSE/Panel/SkipButton/Ready"));
	EXPECT_TRUE(Shown("CNV_LOSE/Panel/RetryButton"));
	// Closed before its reward: nothing skipped, the lose screen still answers.
	Click("CNV_LOSE/Panel/SkipButton");
	// Leaving the ad early must cost nothing: same state, same level, and the skip button can be
	// used again.
	Press(REWARDED_OVERLAY, "CloseButton");
	Loop->Step(5);
	EXPECT_EQ(Current(), State::LOSE);
	EXPECT_EQ(Record().level, 3);

	Loop->Step(150);
	Click("CNV_LOSE/Panel/SkipButton");
	Press(REWARDED_OVERLAY, "RewardButton");
	Loop->Step(5);
	EXPECT_EQ(Current(), State::MENU);
	EXPECT_EQ(Record().level, 4);
	EXPECT_EQ(FindOverlay(INTERSTITIAL_OVERLAY), nullptr);
	// Index 4 is level number 5, so the level manager has already moved on with the record.
	EXPECT_EQ(LevelManager::Instance()->Level(), 5);
	// A skipped level is not logged as a success, although its index rises.
	EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"level_start", "level_fail"}));
}

TEST_F(BrenkScene, TheDailyRewardComesAtTheFirstMenuAfterAWinAndPaysItsDayOnceADay) {
	// Plays one level from menu to menu without earning anything, so the coins counted below come
	// from the daily reward alone. A failed ASSERT leaves only this lambda, not the test.
	const auto winTheLevel = [this] {
		Loop->Step(15);
		TapTheScene();
		ASSERT_EQ(Current(), State::INGAME);
		LevelManager::Instance()->TriggerWin();
		Loop->Step(5);
		Click("CNV_WIN/Panel/NextButton");
		// 1.2 s, past the delay between the win screen and the menu.
		Loop->Step(60);
		ASSERT_EQ(Current(), State::MENU);
	};
	Build();
	Loop->Step(15);
	EXPECT_FALSE(Shown("CNV_DailyReward")) << "not at the run's first menu";
	winTheLevel();
	ASSERT_TRUE(Shown("CNV_DailyReward"));
	EXPECT_EQ(Canvas()
	              .Find("CNV_DailyReward/Panel/Boxes/Day1/RewardText")
	              ->sceneObject()
	              .GetComponent<Engine::Text>()
	              ->text(),
	          "50");
	EXPECT_TRUE(Shown("CNV_DailyReward/Panel/Boxes/Day1/Selected"));
	EXPECT_TRUE(Shown("CNV_DailyReward/Panel/Boxes/Day2/NoClaim"));
	EXPECT_TRUE(Shown("CNV_DailyReward/Panel/RewardedButton/Container"));
	// A press beside the panel does not start the level.
	TapTheScene();
	EXPECT_EQ(Current(), State::MENU);
	Click("CNV_DailyReward/Panel/CollectButton");
	// The second click must not claim again: the total stays at 50 and the claim count at 1.
	Click("CNV_DailyReward/Panel/CollectButton");
	Loop->Step(100);
	EXPECT_FALSE(Shown("CNV_DailyReward"));
	EXPECT_EQ(Record().coins, 50);
	EXPECT_EQ(Record().dayRewardClaimedCount, 1);

	// The same day, a later run: nothing more to claim.
	Relaunch();
	// The clock still stands at the same noon, so the saved claim blocks a second one even though
	// the level grew again.
	Build();
	winTheLevel();
	EXPECT_FALSE(Shown("CNV_DailyReward"));

	// The next day: the second day's reward.
	Relaunch();
	// Moved on after the old run has ended and before the new one is built, so the whole new run
	// takes place on the next day.
	Engine::LocalClock::SetNowForTests(Today() + std::chrono::days{1});
	Build();
	winTheLevel();
	ASSERT_TRUE(Shown("CNV_DailyReward"));
	EXPECT_TRUE(Shown("CNV_DailyReward/Panel/Boxes/Day1/Claim"));
	EXPECT_TRUE(Shown("CNV_DailyReward/Panel/Boxes/Day2/Selected"));
	Click("CNV_DailyReward/Panel/CollectButton");
	Loop->Step(100);
	// The first day's 50 is still there from the save, and the second day adds 75.
	EXPECT_EQ(Record().coins, 50 + 75);
}

TEST_F(BrenkScene, TheSceneValuesReachTheirComponentsAndSectionsOfNothingOrNoObjectAreReportedOnce) {
	// Replaces the copied values before the build. Two sections are wrong on purpose: one is a
	// list instead of an object, the other names nothing in the scene.
	WriteResource("SceneValues", R"({
		"GameManager": {"m_ShowRateDialogLevel": 7},
		"InterfaceManager": {"m_DelayToNextLevel": 2.5},
		"LevelManager": {"m_KeyLevels": [2, 5], "m_KeyLevelModulo": 3},
		"CoinManager": {"m_SpawnCoinsCount": [2, 3, 4, 6]},
		"DailyRewardCalendar": {"m_Days": [{"m_Value": 11}, {"m_Value": 22, "m_CanCollectWithAd": true}]},
		"ChestRoomController": [1, 2],
		"ShopUI": {"m_UnlockRandomDuration": 3.5},
		"BonusMultiplier": {"m_AngleMultiplierLimits": [10, 40], "m_MultiplierValues": [4, 2]},
		"Wheel": {"m_MultiplierValues": [9]}
	})");
	Engine::Testing::LogCapture log;
	Build();
	EXPECT_EQ(GameManager::Instance()->m_ShowRateDialogLevel, 7);
	EXPECT_FLOAT_EQ(InterfaceManager::Instance()->m_DelayToNextLevel, 2.5f);
	EXPECT_EQ(LevelManager::Instance()->m_KeyLevels, (std::vector<int32_t>{2, 5}));
	EXPECT_EQ(LevelManager::Instance()->m_KeyLevelModulo, 3);
	const auto* const coins = Engine::Object::FindFirstOfType<Mirrowick::Brenk::CoinManager>(true);
	EXPECT_EQ(coins->m_SpawnCoinsCount, (std::array<int32_t, 4>{2, 3, 4, 6}));
	const auto* const calendar = Engine::Object::FindFirstOfType<Mirrowick::Brenk::DailyRewardCalendar>(true);
	ASSERT_EQ(calendar->m_Days.size(), 2u);
	const Quennel::DailyRewardSystem::DailyBoxManager& boxes = *calendar->m_Boxes.Get();
	ASSERT_EQ(boxes.m_DailyBoxes.size(), 7u);
	// Seven boxes share two days: the box at index 1 gets the second day, and so does the one at
	// index 6, because boxes past the end repeat the last day.
	EXPECT_EQ(boxes.m_DailyBoxes[1].Get()->m_DailyRewardData, calendar->m_Days[1].get());
	EXPECT_EQ(boxes.m_DailyBoxes[6].Get()->m_DailyRewardData, calendar->m_Days[1].get()) << "past the last day";
	EXPECT_TRUE(calendar->m_Days[1]->m_RewardData.m_CanCollectWithAd);
	EXPECT_FLOAT_EQ(Engine::Object::FindFirstOfType<Mirrowick::Brenk::ShopUI>(true)->m_UnlockRandomDuration, 3.5f);
	const Mirrowick::Brenk::BonusMultiplier& wheel = *InterfaceManager::Instance()->m_BonusMultiplier.Get();
	EXPECT_EQ(wheel.m_MultiplierValues, (std::vector<int32_t>{4, 2}));
	EXPECT_EQ(log.Count(Engine::LogType::Warning,
	                    "[SceneValues] SceneValues: the section ChestRoomController is not an object; skipped"),
	          1);
	EXPECT_EQ(log.Count(Engine::LogType::Warning,
	                    "[SceneValues] SceneValues: the section Wheel names nothing in the scene; skipped"),
	          1);
	// Just the two warnings above: the good sections must not raise one, and a bad section must
	// not stop the others from being applied.
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[SceneValues]"), 2);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, ""), 0);

	// The second half runs without the file: one warning, and the components keep the values they
	// were constructed with.
	Relaunch();
	std::filesystem::remove(std::filesystem::path(std::getenv("BRENK_ASSETS_DIR")) / "Resources/SceneValues.json");
	Engine::Testing::LogCapture missing;
	Build();
	EXPECT_EQ(missing.Count(Engine::LogType::Warning,
	                        "[SceneValues] SceneValues does not load; the scene keeps its defaults"),
	          1);
	// Compared with a freshly constructed component, so the test does not have to repeat the
	// default numbers.
	EXPECT_EQ(Engine::Object::FindFirstOfType<Mirrowick::Brenk::CoinManager>(true)->m_SpawnCoinsCount,
	          Mirrowick::Brenk::CoinManager().m_SpawnCoinsCount);
	EXPECT_EQ(GameManager::Instance()->m_ShowRateDialogLevel, 5);
}

namespace {
using Engine::Testing::PixelAt;
using Engine::Testing::Rgba;

// The scene drawn offscreen; the frames are kept where $BRENK_SCREENSHOT_DIR says.
class BrenkSceneDrawing : public BrenkScene {
protected:
	// Attaches the display before the scene is built. A skip leaves SetUp at once and the test's
	// body does not run, so a machine without OpenGL or the font reports a skip, not a failure.
	void SetUp() override {
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		if (Engine::Font::Default() == nullptr) {
			GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
		}
		Build();
	}
	void TearDown() override {
		// The renderer lets go of the display before the display is destroyed. This also runs
		// after a skip, when there may be no display; resetting an empty pointer does nothing.
		Engine::SceneRenderer::Detach();
		m_Display.reset();
	}

	// The frame after seconds more of play, kept under name.
	Engine::RgbaImage Draw(const float seconds, const char* name) {
		// Turns seconds into whole frames, dropping any fraction: 0.4 s at 0.02 s a frame is about
		// 20.
		Loop->Step(static_cast<int>(seconds / Loop->DeltaTime()));
		return Engine::Testing::RenderAndKeep(*m_Display, *Loop, name);
	}

	[[nodiscard]] static Rgba At(const Engine::RgbaImage& image, const std::string& path,
	                             const Engine::Vector2 fraction) {
		// The point is in screen units and is used directly as a pixel, which holds because the
		// display and the screen have the same size.
		const Engine::Vector2 point = PointIn(path, fraction);
		return PixelAt(image, static_cast<int>(point.x), static_cast<int>(point.y));
	}

	// Which channel leads: 0 red, 1 green, 2 blue.
	[[nodiscard]] static int Leading(const Rgba pixel) {
		// On a tie the earlier channel wins: equal values give 0, and (40, 120, 120) gives 1. A
		// grey pixel thus counts as red, so the check needs a clearly coloured spot.
		return pixel[0] >= pixel[1] && pixel[0] >= pixel[2] ? 0 : (pixel[1] >= pixel[2] ? 1 : 2);
	}

	std::unique_ptr<Engine::Display> m_Display;
};
} // namespace

TEST_F(BrenkSceneDrawing, TheMenuInGameWinDailyRewardLoseAndSettingsScreensAreDrawn) {
	// 0.4 s is also long enough for the menu to free the interface, which the tap below needs.
	const Engine::RgbaImage menu = Draw(0.4f, "brenk_menu");
	const Rgba sky = PixelAt(menu, WIDTH / 2, HEIGHT / 2);
	EXPECT_EQ(Leading(sky), 2);
	EXPECT_EQ(Leading(At(menu, "CNV_MENU/SettingsButton", {0.1f, 0.2f})), 2);
	// Blue leads in the sky too, so only the difference between the two shows that the button was
	// drawn.
	EXPECT_NE(At(menu, "CNV_MENU/SettingsButton", {0.1f, 0.2f}), sky);

	TapTheScene();
	const Engine::RgbaImage inGame = Draw(0.1f, "brenk_ingame");
	// The same spot now has the colour of the sky: the button went away with the menu.
	EXPECT_EQ(At(inGame, "CNV_MENU/SettingsButton", {0.1f, 0.2f}), PixelAt(inGame, WIDTH / 2, HEIGHT / 2));

	LevelManager::Instance()->EarnCurrency(40);
	LevelManager::Instance()->TriggerWin();
	const Engine::RgbaImage win = Draw(0.5f, "brenk_win");
	EXPECT_EQ(Leading(At(win, "CNV_WIN/Panel/NextButton", {0.1f, 0.2f})), 1);
	// Without an ad flow the wheel's button waits, dimmed; the wheel's face is drawn behind its values.
	const Rgba waiting = At(win, "CNV_WIN/Panel/ClaimButton", {0.6f, 0.5f});
	// Red and blue lie close together when the button is greyed out; a strong colour would put
	// them more than 40 apart.
	EXPECT_NEAR(waiting[0], waiting[2], 40);
	EXPECT_EQ(Leading(At(win, "CNV_WIN/Panel/Wheel/Face", {0.05f, 0.9f})), 2);

	Click("CNV_WIN/Panel/NextButton");
	// 1.4 s bring the menu and, with it, the daily reward panel.
	Loop->Step(70);
	// The first menu after the win offers the day's reward, today's box lit.
	const Engine::RgbaImage daily = Draw(0.3f, "brenk_daily_reward");
	EXPECT_EQ(Leading(At(daily, "CNV_DailyReward/Panel/Boxes/Day1", {0.5f, 0.9f})), 0);
	EXPECT_EQ(Leading(At(daily, "CNV_DailyReward/Panel/CollectButton", {0.1f, 0.2f})), 1);
	// The same spot in two boxes: a difference means that only today's box is lit.
	EXPECT_NE(At(daily, "CNV_DailyReward/Panel/Boxes/Day2", {0.5f, 0.9f}),
	          At(daily, "CNV_DailyReward/Panel/Boxes/Day1", {0.5f, 0.9f}));
	Click("CNV_DailyReward/Panel/CollectButton");
	Loop->Step(100);
	TapTheScene();
	GameManager::Instance()->Lose();
	// The lose screen comes a second after the loss, so 1.2 s are needed to have it in the
	// picture.
	const Engine::RgbaImage lose = Draw(1.2f, "brenk_lose");
	EXPECT_EQ(Leading(At(lose, "CNV_LOSE/Panel/RetryButton", {0.1f, 0.2f})), 0);
	// No ad platform was started for this fixture, so the skip button shows its waiting face.
	EXPECT_TRUE(Shown("CNV_LOSE/Panel/SkipButton/Waiting"));

	Click("CNV_LOSE/Panel/RetryButton");
	ASSERT_EQ(Current(), State::MENU);
	// Lets the hide of the settings that entering the menu left pending run out; it could
	// otherwise close the panel opened next.
	Loop->Step(30);
	Click("CNV_MENU/SettingsButton");
	ASSERT_EQ(Current(), State::SETTINGS);
	const Engine::RgbaImage settings = Draw(0.5f, "brenk_settings");
	EXPECT_EQ(Leading(At(settings, "CNV_SETTINGS/Panel/Privacy", {0.1f, 0.2f})), 2);
	// The backdrop darkens the sky around the panel.
	const Rgba dimmed = PixelAt(settings, WIDTH / 2, HEIGHT / 20);
	// The same pixel in the two pictures, near the edge of the screen and so outside the panel:
	// less blue means that the backdrop lies over the sky.
	EXPECT_LT(dimmed[2], PixelAt(menu, WIDTH / 2, HEIGHT / 20)[2]);
}
