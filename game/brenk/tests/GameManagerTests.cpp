/*
 * Checks the game manager's rules for starting, winning, losing and skipping levels, for keys and
 * for the cheats. Play puts the manager into a level with chosen counts, the test ends it, and the
 * outcome is read from the recorded analytics, the states a listener saw, the record in memory and
 * the stored save text. Keeping the last two apart shows whether a call saved or only changed
 * memory. Tests that need to control creation itself use the bare world instead of the level
 * fixture.
 */
#include "BrenkWorld.h"

#include "game/brenk/LevelManager.h"

#include "game_template/daily_reward/DailyRewardController.h"
#include "game_template/save_system/Save.h"
#include "game_template/save_system/Serializer.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/native_bridge/PloskNative.h"
#include "mobile_services/native_bridge/android/AndroidNative.h"
#include "sdks/android_bridge/AndroidBridgeSdk.h"
#include "sdks/engine_analytics/EngineAnalyticsService.h"
#include "sdks/game_analytics/GameAnalyticsSdk.h"
#include "toolkit/audio/AudioManager.h"

#include "engine/app/Application.h"
#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/MarkedEnumerations.h"
#include "engine/testing/LogCapture.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using BrenkTests::BrenkWorld;
using Engine::LogType;
using Mirrowick::Brenk::Data;
using Mirrowick::Brenk::GameManager;
using Mirrowick::Brenk::LevelManager;
using Quennel::GameTemplate::State;
using Sdks::Testing::SdkTestEnvironment;

namespace {
// The level events the analytics stand-in received, with their parameters.
std::vector<std::string> LevelEvents() {
	std::vector<std::string> events;
	for (const Engine::Json& event :
	     SdkTestEnvironment::Recorded(Sdks::EngineAnalytics::EngineAnalyticsService::RECORD, "CustomEvent")) {
		const std::string name = event.GetString("name");
		if (name.starts_with("level_")) {
			const Engine::Json* parameters = event.Find("parameters");
			// The parameters follow the name after a space, as raw JSON, so a comparison covers
			// their order, kind and value too. An event without parameters gives its name alone.
			events.push_back(name + (parameters != nullptr ? " " + parameters->Dump() : ""));
		}
	}
	return events;
}

std::vector<std::string> DesignEvents() {
	std::vector<std::string> events;
	for (const Engine::Json& event :
	     SdkTestEnvironment::Recorded(Sdks::GameAnalytics::GameAnalyticsSdk::RECORD, "NewDesignEvent")) {
		// The default of -1 keeps a missing value apart from a real count of 0.
		events.push_back(event.GetString("eventName") + " " + std::to_string(event.GetInt("value", -1)));
	}
	return events;
}

// A scene with analytics, the native bridge and a level manager of the level being played.
class BrenkLevel : public BrenkWorld {
protected:
	BrenkLevel() {
		Tarvo::Analytics::TvAnalytics::Initialize();
		Sdks::GameAnalytics::GameAnalyticsSdk::Initialize();
		Engine::SceneObject& native = Engine::SceneObject::Create("Native");
		native.AddComponent<Tarvo::MobileToolkit::Native::PloskNative>();
		Tarvo::MobileToolkit::Native::PloskNative::SetActivePlatform(
		    native.AddComponent<Tarvo::MobileToolkit::Native::Android::AndroidNative>());
		Levels = &Engine::SceneObject::Create("Levels").AddComponent<LevelManager>();
		Manager = &CreateGame();
		// The game-analytics stand-in sends what it held once its start-up delay is over.
		Sdk.StepSeconds(Sdks::GameAnalytics::GameAnalyticsSdk::Settings().InitializationDelaySeconds + 0.1);
		// Subscribed after the manager is created, so the lists begin with the states that Play
		// enters.
		m_Listener = States->UpdateStateChange.Subscribe([this](const State state) {
			Entered.push_back(state);
			// The index as it stood during the notification, which shows whether a state was
			// entered before or after the level rose.
			LevelSeenByListeners.push_back(Manager->data()->level);
		});
	}

	// Puts a level in play: index 4 goes with number 5. InMenu comes first because it lets a level
	// end again after an earlier ending; InGame then logs the start.
	void Play(const int32_t level, const int32_t stacking, const int32_t flyers) {
		Manager->data()->level = level;
		Levels->m_Level = level + 1;
		Levels->m_StackingCount = stacking;
		Levels->m_EndFlyersCount = flyers;
		Manager->InMenu();
		Manager->InGame();
	}

	// Reads the level back from the stored text rather than from memory, so it proves that a save
	// took place.
	[[nodiscard]] static int32_t StoredLevel() {
		return Quennel::SaveSystem::Serializer::Deserialize<Data>(Stored())->level;
	}

	LevelManager* Levels = nullptr;
	GameManager* Manager = nullptr;
	std::vector<State> Entered;
	std::vector<int32_t> LevelSeenByListeners;

private:
	// Declared last and so destroyed first, before the vectors its callback writes to.
	Engine::Subscription m_Listener;
};
} // namespace

TEST_F(BrenkWorld, CreationCapsTheFrameRateFollowsTheSoundSwitchAndEntersTheStartingStateAtTheFirstFrame) {
	// Has to be stored before the manager is created, since creation loads the record and applies
	// its sound switch.
	Engine::PreferenceStore::SetString("SAVE", "<Data><version>1</version><sounds>false</sounds></Data>");
	GameManager& manager = CreateGame();
	// Setting this after creation still works, because the starting state is entered at the first
	// frame and not before.
	manager.m_StartingState = State::SETTINGS;
	EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
	EXPECT_FALSE(Tarvo::Audio::AudioManager::IsAudioEnable());
	EXPECT_EQ(States->GetState(), State::MENU);
	Loop->Step();
	EXPECT_EQ(States->GetState(), State::SETTINGS);
}

TEST_F(BrenkWorld, AMissingGameTypeIsLoggedAndStartUpGoesOn) {
	Engine::Testing::LogCapture log;
	// Added by hand, without a game type; the record must be loaded all the same.
	Engine::SceneObject::Create("Game").AddComponent<GameManager>();
	EXPECT_EQ(log.Count(LogType::Error, "No gameType is defined in GameManager ! "), 1);
	EXPECT_NE(Quennel::SaveSystem::BaseData::GetInstance<Data>(), nullptr);
	Loop->Step();
}

TEST_F(BrenkWorld, ClaimingTheDailyRewardStoresTheRecord) {
	GameManager& manager = CreateGame();
	auto& panel =
	    Engine::SceneObject::Create("Daily").AddComponent<Quennel::DailyRewardSystem::DailyRewardController>();
	// Changed in memory only. Finding 77 in the stored text shows that the claim wrote the whole
	// record, not just its own count.
	manager.data()->coins = 77;
	panel.Collect();
	EXPECT_NE(Stored().find("<coins>77</coins>"), std::string::npos);
	EXPECT_NE(Stored().find("<dayRewardClaimedCount>1</dayRewardClaimedCount>"), std::string::npos);
}

TEST_F(BrenkLevel, WinningTheFifthLevelLogsItEntersWinBeforeTheIndexRisesOpensTheRateDialogAndSaves) {
	// The fifth level: index 4 in the level events, number 5, padded to four digits, in the design
	// event. The 12 becomes the score and the 7 the flyers' value.
	Play(4, 12, 7);
	Manager->Win();
	EXPECT_EQ(LevelEvents(), (std::vector<std::string>{
	                             R"(level_start [{"name":"index","kind":"int32","value":4}])",
	                             R"(level_success [{"name":"index","kind":"int32","value":4},)"
	                             R"({"name":"score","kind":"int32","value":12}])",
	                         }));
	EXPECT_EQ(DesignEvents(), std::vector<std::string>{"EndLevelFlyers:Level_0005 7"});
	EXPECT_EQ(Entered, (std::vector<State>{State::MENU, State::INGAME, State::WIN}));
	// Listeners of WIN still saw index 4, although 5 is what ends up in the save.
	EXPECT_EQ(LevelSeenByListeners.back(), 4);
	EXPECT_TRUE(Manager->hasWin);
	EXPECT_FALSE(Manager->canPlay);
	EXPECT_TRUE(Sdks::AndroidBridge::AndroidBridgeSdk::IsRateDialogShown());
	EXPECT_EQ(StoredLevel(), 5);
}

TEST_F(BrenkLevel, OnlyTheConfiguredLevelOpensTheRateDialog) {
	// Index 5 is the sixth level, one past the number 5 that opens the dialog by default.
	Play(5, 0, 123);
	Manager->Win();
	EXPECT_FALSE(Sdks::AndroidBridge::AndroidBridgeSdk::IsRateDialogShown());
	EXPECT_EQ(DesignEvents(), std::vector<std::string>{"EndLevelFlyers:Level_0006 123"});
}

TEST_F(BrenkLevel, LosingLogsTheFailureKeepsTheIndexAndSaves) {
	Play(2, 9, 0);
	Manager->Lose();
	EXPECT_EQ(LevelEvents().back(), R"(level_fail [{"name":"index","kind":"int32","value":2}])");
	EXPECT_EQ(Entered.back(), State::LOSE);
	EXPECT_FALSE(Manager->hasWin);
	EXPECT_EQ(Manager->data()->level, 2);
	// The save holds the unchanged index, so a relaunch offers the same level.
	EXPECT_EQ(StoredLevel(), 2);
	EXPECT_TRUE(DesignEvents().empty());
}

TEST_F(BrenkLevel, ALevelEndsOnceUntilTheNextMenu) {
	Play(3, 0, 0);
	Engine::Testing::LogCapture log;
	// The first ending counts. The Lose and the second Win are each refused with a warning, so the
	// index rises once, from 3 to 4.
	Manager->Win();
	Manager->Lose();
	Manager->Win();
	EXPECT_EQ(Manager->data()->level, 4);
	EXPECT_EQ(Entered.back(), State::WIN);
	EXPECT_EQ(log.Count(LogType::Warning, "[GameManager] The level has already ended; Lose is ignored"), 1);
	EXPECT_EQ(log.Count(LogType::Warning, "[GameManager] The level has already ended; Win is ignored"), 1);
	// Entering the menu lifts the refusal, and the next ending is taken again.
	Manager->InMenu();
	Manager->Lose();
	EXPECT_EQ(Entered.back(), State::LOSE);
}

TEST_F(BrenkLevel, TheLevelIndexSaturatesAtTheLastIndexWhoseNumberFits) {
	// The number is the index plus one, so the index must stop where that sum still fits. Winning
	// and skipping both stay at the limit, while 6 still skips to 7.
	Play(Data::MAX_LEVEL, 0, 0);
	Manager->Win();
	EXPECT_EQ(Manager->data()->level, Data::MAX_LEVEL);
	Manager->SkipLevel();
	EXPECT_EQ(Manager->data()->level, Data::MAX_LEVEL);
	Manager->data()->level = 6;
	Manager->SkipLevel();
	EXPECT_EQ(Manager->data()->level, 7);
}

TEST_F(BrenkLevel, KeysStayWithinZeroToThreeAndEveryChangeIsAnnounced) {
	int announced = 0;
	const Engine::Subscription subscription = Manager->OnKeyCountUpdated.Subscribe([&announced] { ++announced; });
	Manager->data()->KeyCount = 2;
	// 2 + 2 is cut to 3, which is enough for the chest room. Adding 1 more stays at 3, removing 5
	// stops at 0 and removing 1 stays there.
	Manager->AddKey(2);
	EXPECT_EQ(Manager->data()->KeyCount, 3);
	EXPECT_TRUE(Manager->CanShowChestRoom());
	Manager->AddKey(1);
	EXPECT_EQ(Manager->data()->KeyCount, 3);
	Manager->RemoveKey(5);
	EXPECT_EQ(Manager->data()->KeyCount, 0);
	Manager->RemoveKey(1);
	EXPECT_EQ(Manager->data()->KeyCount, 0);
	EXPECT_FALSE(Manager->CanShowChestRoom());
	// Four calls give four announcements, including the two that left the count as it was.
	EXPECT_EQ(announced, 4);
}

TEST_F(BrenkLevel, TheCheatsAreDeclaredInOrderAndChangeTheRecordInMemory) {
	GameManager::InstallCheats();
	std::vector<std::string> names;
	for (const Engine::Reflection::StaticOperation& operation : Engine::Reflection::CheatRegistry::OperationsOf(
	         Engine::Reflection::MarkedEnumerations::MainModuleName(), "Mirrowick.Brenk.GameManager")) {
		names.push_back(operation.Name + ": " + operation.Declaration->DisplayName());
	}
	EXPECT_EQ(names, (std::vector<std::string>{
	                     "SetCurrentLevel: Set current level",
	                     "SetKeyCount: Set key count",
	                     "SetPassengerSkinUnlock: Set skin passenger unlock",
	                     "SetWagonSkinUnlock: Set skin wagon unlock",
	                     "ForceSelectedSkin: Force Selected Skin",
	                     "ForceIdleMovement: Force Passenger Idle Movement",
	                 }));
	// Taken before the first cheat runs and compared at the end: none of them may write the save.
	const std::string before = Stored();
	// The cheat takes a number and stores an index: 1 gives 0 and 10 gives 9. A 0 is raised to
	// index 0 and the largest integer is held at the limit.
	const struct LevelCase {
		int32_t Chosen;
		int32_t Index;
	} levels[] = {{1, 0}, {10, 9}, {0, 0}, {std::numeric_limits<int32_t>::max(), Data::MAX_LEVEL}};
	for (const LevelCase& c : levels) {
		SCOPED_TRACE(c.Chosen);
		// Emptied on each pass, so exactly one entry into the menu is expected per call.
		Entered.clear();
		GameManager::SetCurrentLevel(c.Chosen);
		EXPECT_EQ(Manager->data()->level, c.Index);
		EXPECT_EQ(Entered, std::vector<State>{State::MENU});
	}
	int announced = 0;
	const Engine::Subscription keys = Manager->OnKeyCountUpdated.Subscribe([&announced] { ++announced; });
	GameManager::SetKeyCount(2);
	EXPECT_EQ(Manager->data()->KeyCount, 2);
	EXPECT_EQ(announced, 1);
	std::vector<const Mirrowick::Brenk::PassengerSkinDataAsset*> shown;
	const Engine::Subscription skins =
	    GameManager::OnPassengerSkinUpdated.Subscribe([&shown](const auto* skin) { shown.push_back(skin); });
	// Set away from 0 so that the unlock cheat's reset of the worn skin can be seen.
	Manager->data()->CurrentSkinPassengerID = 3;
	GameManager::SetPassengerSkinUnlock(4);
	// The argument is a count from the front: 4 opens the first four of six and closes the rest.
	EXPECT_EQ(Manager->data()->PassengerSkinsUnlocked, (std::vector<bool>{true, true, true, true, false, false}));
	EXPECT_EQ(Manager->data()->CurrentSkinPassengerID, 0);
	GameManager::SetWagonSkinUnlock(2);
	EXPECT_EQ(Manager->data()->WagonSkinsUnlocked, (std::vector<bool>{true, true, false, false, false, false}));
	GameManager::ForceSelectedSkin(true);
	EXPECT_TRUE(TheLibrary->ForceSelectedSkin);
	// The skin cheats above reported twice, both times the first skin, which matches the worn id
	// of 0.
	EXPECT_EQ(shown, (std::vector<const Mirrowick::Brenk::PassengerSkinDataAsset*>{TheLibrary->PassengerSkins[0],
	                                                                               TheLibrary->PassengerSkins[0]}));
	EXPECT_EQ(Stored(), before);
}

TEST_F(BrenkWorld, TheCheatsDoNothingWithoutAGameManager) {
	// With no manager to act on, each cheat has to return quietly, and none may create a record on
	// the way.
	GameManager::SetCurrentLevel(5);
	GameManager::SetKeyCount(1);
	GameManager::SetWagonSkinUnlock(3);
	GameManager::ForceSelectedSkin(true);
	EXPECT_EQ(Quennel::SaveSystem::BaseData::GetInstance<Data>(), nullptr);
}
