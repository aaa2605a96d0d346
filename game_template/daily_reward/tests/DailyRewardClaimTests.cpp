/*
 * Follows a claim from the collect call or the ad's end to the saved record, the analytics event,
 * the haptics and the hiding of the panel. Listeners and rewards write into one shared list,
 * m_Claims, so a single comparison checks both what happened and in which order. The last test
 * checks the labels with and without a localization engine.
 */
#include "DailyRewardFixture.h"

#include "game_template/vibration/VibrationManager.h"
#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/engine_analytics/EngineAnalyticsService.h"
#include "sdks/haptics/HapticsSdk.h"

#include "toolkit/localization/LocalizationEngine.h"

#include <chrono>

namespace Quennel::DailyRewardSystem::Testing {
namespace {
using namespace std::chrono;
using namespace std::chrono_literals;
using Tarvo::Analytics::TvAnalytics;

constexpr double MARCH_10 = 1710028800.0;

// The custom events that reached the engine's analytics backend.
std::vector<std::string> AnalyticsEvents() {
	std::vector<std::string> names;
	for (const Engine::Json& event : Sdks::Testing::SdkTestEnvironment::Recorded(
	         Sdks::EngineAnalytics::EngineAnalyticsService::RECORD, "CustomEvent")) {
		names.push_back(event.GetString("name"));
	}
	return names;
}

// Joins the recorded haptic calls that carry a type, as in "PlayPreset MediumImpact"; other
// entries are skipped.
std::string Haptics() {
	std::string calls;
	for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(Sdks::Haptics::HapticsSdk::RECORD)) {
		if (entry.Contains("type")) {
			calls += (calls.empty() ? "" : ", ") + entry.GetString("call") + " " + entry.GetString("type");
		}
	}
	return calls;
}

// Opens a seven-day panel with two days claimed, so day 3 is selected when each test begins.
class DailyRewardClaim : public DailyRewardTest {
protected:
	DailyRewardClaim() {
		// The settings file and the consent are in place before Initialize, so analytics starts
		// with both.
		WriteResource("MTAnalyticsSettings.json", R"({"SendAnalyticsInDebug": true})");
		Tarvo::MobileToolkit::Common::MobileToolkitProfile::Instance().SetConsent(false, true);
		TvAnalytics::Initialize();
		// One day is 86400 seconds, so the last claim was yesterday and Show will open the panel.
		m_Record->connectionTimestamp = MARCH_10 - 86400.0;
		m_Record->dayRewardClaimedCount = 2;
		Engine::LocalClock::SetNowForTests(local_days{2024y / March / 10} + 18h);
		BuildPanel(7);
		// Subscribed while the panel is still inactive, ahead of the boxes, so "collected" is
		// listed before the box's claim. Reading the haptics here shows that the vibration was
		// played before the event was raised.
		m_Collected = DailyRewardController::OnCollected.Subscribe([this](const bool withAd) {
			m_Claims.push_back(std::string("collected") + (withAd ? " with ad" : "") + ", haptics: " + Haptics());
		});
		// Captures the state at the moment of the event: the count and stamp are already updated,
		// but the panel is still open.
		m_Claimed = DailyRewardController::OnRewardClaimed.Subscribe([this] {
			m_Claims.push_back("claimed: count " + std::to_string(m_Record->dayRewardClaimedCount) +
			                   (m_Record->connectionTimestamp == MARCH_10 ? ", stamp today" : ", stamp old") +
			                   (m_Controller->sceneObject().activeSelf() ? ", open" : ", closed"));
		});
		m_Controller->Show();
	}

	Engine::Subscription m_Collected;
	Engine::Subscription m_Claimed;
};

TEST_F(DailyRewardClaim, RunsItsStepsInOrderAndHidesAfterTheDelay) {
	for (const bool withVibration : {false, true}) {
		SCOPED_TRACE(withVibration ? "with a vibration manager" : "without one");
		if (withVibration) {
			Sdks::Haptics::HapticsSdk::Settings().DeviceSupportsHaptics = true;
			Engine::SceneObject::Create("Vibration").AddComponent<Vibration::VibrationManager>();
			// Puts the record back to two claims and yesterday's stamp, so Show opens the panel
			// again and releases the lock for the second pass.
			m_Record->dayRewardClaimedCount = 2;
			m_Record->connectionTimestamp = MARCH_10 - 86400.0;
			m_Claims.clear();
			m_Controller->Show();
		}
		m_Controller->Collect();
		// The lock refuses this second call, which is why the list below holds one claim.
		m_Controller->Collect();
		const std::string haptic = withVibration ? "PlayPreset MediumImpact" : "";
		EXPECT_EQ(m_Claims, (std::vector<std::string>{"collected, haptics: " + haptic, "claim reward3 at Box3",
		                                              "claimed: count 3, stamp today, open"}));
		EXPECT_EQ(Statuses(), "C C C N N N N");
		EXPECT_EQ(AnalyticsEvents().back(), "DailyRewardCollected:Day_0003");
		// The hide delay is 0.5 s and the loop steps by 0.1 s: after 4 steps the panel is still
		// open, after 6 it is closed.
		m_Loop.Step(4);
		EXPECT_TRUE(m_Controller->sceneObject().activeSelf());
		m_Loop.Step(2);
		EXPECT_FALSE(m_Controller->sceneObject().activeSelf());
	}
	EXPECT_EQ(AnalyticsEvents().size(), 3u) << "session start and one event per claim";
	m_Controller->Show();
	EXPECT_FALSE(m_Controller->sceneObject().activeSelf()) << "claimed today";
}

TEST_F(DailyRewardClaim, TheAdButtonClaimsOnlyOnSuccessAndOnlyOnce) {
	// Calls the button's close handler directly, so no video has to run. A failed video leaves the
	// count alone.
	m_RewardedButton->BaseRewardedAd_onAfterClose(false);
	EXPECT_EQ(m_Record->dayRewardClaimedCount, 2);
	m_RewardedButton->BaseRewardedAd_onAfterClose(true);
	// After the successful ad both this call and the next ad result meet the lock, so the count
	// stops at 3.
	m_Controller->Collect();
	m_RewardedButton->BaseRewardedAd_onAfterClose(true);
	EXPECT_EQ(m_Record->dayRewardClaimedCount, 3);
	EXPECT_EQ(m_Claims[1], "claim reward3 with ad at Box3");
	// One claim writes three entries: collected, the reward's claim, and claimed.
	EXPECT_EQ(m_Claims.size(), 3u);

	// A panel that was closed no longer listens.
	m_Controller->Hide();
	m_Record->connectionTimestamp = MARCH_10 - 86400.0;
	m_RewardedButton->BaseRewardedAd_onAfterClose(true);
	EXPECT_EQ(m_Record->dayRewardClaimedCount, 3);
}

TEST_F(DailyRewardClaim, LabelsUseTheLocalizedTextsWhenTheSceneHasAnEngine) {
	// Without an engine the labels are the fixed prefix and the value; a reward left at its
	// defaults has multiplier 0 and no ad.
	EXPECT_EQ(m_Boxes[2]->m_DailyBoxDisplayer.Get()->m_DayText.Get()->text(), "DAY 3");
	EXPECT_EQ(m_AdButton->m_Text.Get()->text(), "REWARD x0");
	EXPECT_FALSE(m_AdButton->m_Container.Get()->activeSelf());

	// The #X# marks are replaced by the value and the result is put in upper case, so "Bonus x#X#"
	// with 4 reads "BONUS X4".
	WriteResource("Localization.csv", "ID;ENG\nUI/Menu/DailyReward/Day;Jour #X#\n"
	                                  "UI/Menu/DailyReward/RewardedAd;Bonus x#X#\n");
	Engine::SceneObject& object = Engine::SceneObject::Create("Localization");
	// Kept inactive until the table's name is set, so the engine has it when it wakes.
	object.SetActive(false);
	object.AddComponent<Tarvo::Localization::LocalizationEngine>().m_LocalizationCSV = "Localization";
	object.SetActive(true);
	m_Rewards[2]->m_RewardData.m_MultiplierValue = 4;
	// Nothing has been claimed, so the stamp is still yesterday's and Show fills the labels again.
	m_Controller->Show();
	EXPECT_EQ(m_Boxes[2]->m_DailyBoxDisplayer.Get()->m_DayText.Get()->text(), "JOUR 3");
	EXPECT_EQ(m_AdButton->m_Text.Get()->text(), "BONUS X4");
}
} // namespace
} // namespace Quennel::DailyRewardSystem::Testing
