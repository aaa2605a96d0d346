/*
 * Runs the ad manager with the mediation platform against the SDK's test environment. A test
 * writes a settings asset, starts the pre-initialisation, steps time in frames and then compares
 * the recorded SDK calls, the ad events and the log. SDK behaviour is varied through
 * MediationSdk::Settings, which has to be set before the step it should affect.
 */
#include "mobile_services/ads/AdManager.h"
#include "mobile_services/ads/AdPlatformRegistry.h"
#include "mobile_services/mediation_ads/ALMBannerAd.h"
#include "mobile_services/mediation_ads/AppLovinMAXPlatform.h"
#include "mobile_services/testing/AdEventLog.h"
#include "mobile_services/testing/ToolkitTestWorld.h"

#include "sdks/ad_mediation/MediationSdk.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::LogType;
using Sdks::AdMediation::MediationSdk;
using Tarvo::AppLovinMAX::AppLovinMAXPlatform;
using namespace Tarvo::MobileToolkit::Ads;

namespace {
// Written to the settings table as the SDK key, then searched for in the log.
constexpr const char* SECRET_KEY = "k3y-0f-th1s-game";

// Builds the ad settings JSON with one default placement for each ad type. The table is inserted
// as raw JSON, so it must be a complete object.
std::string MediationSettings(const std::string& table) {
	const auto placements = [](const std::string& id) {
		return R"({"keys": ["default"], "values": [{"InternationalPlacementID": ")" + id + R"("}]})";
	};
	return R"({"MainAdPlatformClassName": "Tarvo.AppLovinMAX.AppLovinMAXPlatform", "EnableBanners": true,)"
	       R"( "EnableInterstitials": true, "EnableRewardedVideos": true, "ShowBannerOnLoad": true,)"
	       R"( "m_NewBannerPlacements_Android": )" +
	       placements("banner-unit") + R"(, "m_NewInterstitialPlacements_Android": )" + placements("inter-unit") +
	       R"(, "m_NewRewardedPlacements_Android": )" + placements("rewarded-unit") + R"(, "m_Settings": )" + table +
	       "}";
}

// Keys and values are matched by index: position 7, opaque blue, then the key.
const std::string FULL_TABLE = std::string(R"({"keys": ["m_BannerPosition", "m_BannerBGColor", "m_AppKey"],)") +
                               R"( "values": ["7", "000000255255", ")" + SECRET_KEY + R"("]})";

// The flag is set only once the manager's routine has finished, so it stays false while the SDK
// keeps the start-up waiting. It is held by reference and must outlive the routine.
Engine::Routine Preinitialized(bool& done) {
	co_await AdManager::Preinitialize();
	done = true;
}

// The start-up's part over the mediation SDK stand-in, in frames of 0.1 s.
struct Mediation : testing::Test {
	Tarvo::MobileToolkit::Testing::ToolkitTestWorld World{0.1f};
	Engine::Testing::LogCapture Log;
	// Optional, so that recording can begin after the pre-initialisation and start afresh for each
	// case.
	std::optional<Tarvo::MobileToolkit::Testing::AdEventLog> Events;
	bool Preinitialised = false;

	void Start(const std::string& table = FULL_TABLE) { StartIn(World, table); }
	void StartIn(Tarvo::MobileToolkit::Testing::ToolkitTestWorld& world, const std::string& table = FULL_TABLE) {
		// The settings name the platform by its type name, so the type is registered and the asset
		// written before the manager starts.
		AdPlatformRegistry::Register<AppLovinMAXPlatform>();
		world.WriteAsset("MTAdSettings", MediationSettings(table));
		Engine::SceneObject::Create("Ads").AddComponent<AdManager>();
		world.Sdk.Loop.Start(Preinitialized(Preinitialised));
	}
	// Five frames are enough for the SDK to answer. The event log is created before Initialize, so
	// the first load results are recorded too. ASSERT_TRUE requires a helper that returns void.
	void StartAndInitialize(const std::string& table = FULL_TABLE) {
		Start(table);
		World.Sdk.StepSeconds(0.5);
		ASSERT_TRUE(Preinitialised);
		Events.emplace();
		AdManager::Initialize();
	}
	[[nodiscard]] static std::vector<Engine::Json> Calls(const std::string_view name) {
		return Sdks::Testing::SdkTestEnvironment::Recorded(MediationSdk::RECORD, name);
	}
};
} // namespace

TEST_F(Mediation, ThePreinitialisationWaitsForTheSdkWithoutLimitAndNeverLogsTheKey) {
	MediationSdk::Settings().InitializationNeverAnswers = true;
	Start();
	// 600 frames without an answer, to show that no timeout ends the wait.
	World.Sdk.StepSeconds(60.0);
	EXPECT_FALSE(Preinitialised);
	ASSERT_EQ(Calls("SetSdkKey").size(), 1u);
	// The record holds only whether a key was given, not the key itself.
	EXPECT_EQ(Calls("SetSdkKey")[0].GetString("sdkKey"), "present");
	EXPECT_EQ(Calls("InitializeSdk").size(), 1u);
	for (const Engine::Testing::LogCapture::Entry& entry : Log.Entries()) {
		EXPECT_EQ(entry.Message.find(SECRET_KEY), std::string::npos) << entry.Message;
	}
}

// The attribute defaults in SettingsFields, position 7 and white, do not stand in for entries
// missing from a loaded table: the fields end up as zero.
TEST_F(Mediation, AnEmptySettingsTableGivesATransparentTopLeftBannerAndNoKey) {
	StartAndInitialize(R"({"keys": [], "values": []})");
	EXPECT_EQ(Calls("SetSdkKey")[0].GetString("sdkKey"), "absent");
	ASSERT_EQ(Calls("CreateBanner").size(), 1u);
	EXPECT_EQ(Calls("CreateBanner")[0].GetInt("position", -1), 0);
	EXPECT_EQ(Calls("SetBannerBackgroundColor")[0].Find("color")->Dump(), "[0,0,0,0]");
}

TEST_F(Mediation, TheBannerHeightIsScaledToTheScreenWidthAndCapped) {
	// The size is set before the start, since GetYMax reads the screen on each call.
	Engine::Screen::Device().SetSize(1080, 1920);
	StartAndInitialize();
	EXPECT_EQ(Calls("CreateBanner")[0].GetInt("position", -1), 7);
	EXPECT_EQ(Calls("SetBannerBackgroundColor")[0].Find("color")->Dump(), "[0,0,1,1]");
	// The cast holds because the platform's CreateBanner builds this type.
	auto* banner = static_cast<Tarvo::AppLovinMAX::ALMBannerAd*>(
	    Engine::Object::FindFirstOfType<AdManager>()->GetAd(AdType::Banner));
	EXPECT_EQ(banner->GetYMax(), 145.0f) << "no layout before the first ad";
	World.Sdk.StepSeconds(0.6);
	// min(50 x 1080 / 320 + 20, 1920 x 0.075) = min(188.75, 144)
	EXPECT_EQ(banner->GetYMax(), 144.0f);
	EXPECT_EQ(AdManager::BannerYMax(), 144.0f);
}

TEST_F(Mediation, AShownBannerIsSeenAtTheShowAndAtEveryPaidImpression) {
	// With a refresh every 10 seconds, the second step below covers exactly one refresh. That
	// refresh brings a single seen event, from the revenue, because ProviderShow is not called
	// again.
	MediationSdk::Settings().BannerRefreshSeconds = 10.0;
	StartAndInitialize();
	World.Sdk.StepSeconds(0.7);
	// Shown on load with the network still unknown, then seen again at the impression's revenue.
	EXPECT_EQ(Events->Take(),
	          (std::vector<std::string>{"status Banner LoadSuccess", "seen Banner default none inter count 0",
	                                    "status Banner Show", "status Interstitial LoadSuccess",
	                                    "status RewardedVideo LoadSuccess",
	                                    "seen Banner default StandInNetwork inter count 0", "status Banner Show"}));
	World.Sdk.StepSeconds(10.0);
	EXPECT_EQ(Events->Take(),
	          (std::vector<std::string>{"status Banner LoadSuccess", "seen Banner default StandInNetwork inter count 0",
	                                    "status Banner Show"}));
}

TEST_F(Mediation, FullScreenAdsAreSeenAtTheirRevenueAndCloseInOrder) {
	StartAndInitialize();
	World.Sdk.StepSeconds(0.7);
	// Drops the load events, so the lists below begin with the show.
	Events->Clear();
	ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
	World.Sdk.StepSeconds(1.2);
	EXPECT_EQ(Events->Take(), (std::vector<std::string>{"seen Interstitial default StandInNetwork inter count 1",
	                                                    "status Interstitial Show", "closed Interstitial",
	                                                    "status Interstitial Hide", "after close, ready yes"}));
	EXPECT_EQ(Calls("LoadInterstitial").size(), 2u) << "loading again after the close";

	ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
	World.Sdk.StepSeconds(1.2);
	const std::vector<std::string> rewarded = Events->Take();
	ASSERT_FALSE(rewarded.empty());
	EXPECT_EQ(rewarded.back(), "after close, rewarded yes") << "the reward came before the hidden report";
}

// Each case injects one SDK fault and expects exactly one close report. Error is the message that
// must be logged once, or null where the log is not checked. AfterClose tells whether the reward
// counted. Only the expired ad goes through RefuseShow; a failed display arrives as an SDK event
// instead.
TEST_F(Mediation, EachSdkFaultEndsInOneCloseThatReleasesTheWaiters) {
	const struct Case {
		const char* Name;
		void (*Fault)(Sdks::AdMediation::MediationSettings&);
		const char* Error;
		const char* AfterClose;
	} cases[] = {
	    {"the display fails", [](Sdks::AdMediation::MediationSettings& s) { s.DisplayFails = true; }, nullptr,
	     "after close, rewarded no"},
	    {"the ready ad expired in the SDK",
	     [](Sdks::AdMediation::MediationSettings& s) { s.ReadyAdExpiresAfterSeconds = 0.3; },
	     "[AdFlow] Flow error in ad management!", "after close, rewarded no"},
	    {"a second hidden report", [](Sdks::AdMediation::MediationSettings& s) { s.SecondHiddenReport = true; },
	     nullptr, "after close, rewarded yes"},
	    {"the reward after the hidden report",
	     [](Sdks::AdMediation::MediationSettings& s) { s.RewardAfterHidden = true; }, nullptr,
	     "after close, rewarded no"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Each case sets only its own fault and relies on a new world to start without the
		// previous one. A leftover DisplayFails would spoil the third case, which expects a
		// reward.
		Tarvo::MobileToolkit::Testing::ToolkitTestWorld world{0.1f};
		Engine::Testing::LogCapture log;
		c.Fault(MediationSdk::Settings());
		Preinitialised = false;
		StartIn(world);
		world.Sdk.StepSeconds(0.5);
		Events.emplace();
		AdManager::Initialize();
		// Long enough for the video to load and, in the second case, to pass its expiry of 0.3
		// seconds.
		world.Sdk.StepSeconds(1.0);
		int closes = 0;
		// The token keeps the counter subscribed until the end of this case.
		const Engine::Subscription token = BaseRewardedAd::OnAfterClose().Subscribe([&](bool) { ++closes; });
		Events->Clear();
		// In the expiry case the manager still counts the video as ready although the SDK has
		// dropped it, which is how the show reaches the refusal.
		ASSERT_TRUE(AdManager::IsAdReady(AdType::RewardedVideo));
		ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
		world.Sdk.StepSeconds(2.0);
		EXPECT_EQ(closes, 1);
		const std::vector<std::string> events = Events->Take();
		EXPECT_NE(std::find(events.begin(), events.end(), std::string(c.AfterClose)), events.end());
		if (c.Error != nullptr) {
			EXPECT_EQ(log.Count(LogType::Error, c.Error), 1);
		}
		// The log is a fixture member while the world is local, so it is dropped before the world
		// goes.
		Events.reset();
	}
}
