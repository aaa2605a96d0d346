/*
 * Drives the static TvAnalytics facade with recording backends and compares what reached them, in
 * order, with the expected lines. The backends append to one shared list, while the engine's own
 * backend is read back from the SDK environment's records. A FacadeWorld must exist before
 * backends are added and Initialize is called, since it resets the preferences, resources and list
 * they depend on. The tests cover start-up order, waiting for consent, forgetting the user,
 * default event bodies, a throwing backend and the debug switch.
 */
#include "mobile_services/analytics/TvAnalytics.h"

#include "mobile_services/consent/GDPR.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "sdks/engine_analytics/EngineAnalyticsService.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/testing/LogCapture.h"
#include "foundations/core/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using Tarvo::Analytics::AnalyticsData;
using Tarvo::Analytics::AnalyticsPlatform;
using Tarvo::Analytics::TvAnalytics;
using Tarvo::MobileToolkit::GDPR;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;

namespace {
// Shared by all recording backends, so a single comparison checks both the content and the order
// across backends. It outlives a test, which is why FacadeWorld clears it.
std::vector<std::string> s_Received;

// Turns event data into one comparable line, keeping the entries' order: index 7 and progression
// "w" give {index: 7, progression: "w"}. Texts are quoted so that "7" and 7 differ, and a value
// that is not empty, a string or an int32_t shows as "other".
std::string Describe(const AnalyticsData& data) {
	std::string text;
	for (const auto& [name, value] : data) {
		text += (text.empty() ? "" : ", ") + name + ": ";
		text += std::visit(
		    [](const auto& held) -> std::string {
			    using Held = std::decay_t<decltype(held)>;
			    if constexpr (std::is_same_v<Held, std::monostate>) {
				    return "none";
			    } else if constexpr (std::is_same_v<Held, std::string>) {
				    return '"' + held + '"';
			    } else if constexpr (std::is_same_v<Held, int32_t>) {
				    return std::to_string(held);
			    } else {
				    return "other";
			    }
		    },
		    value);
	}
	return "{" + text + "}";
}

// A backend that writes what reached it, prefixed by its number.
template <int N> class Recording : public AnalyticsPlatform {
public:
	void SetConsent(const bool consent) override { Write(consent ? "consent true" : "consent false"); }
	void GDPRForgetUser() override { Write("forget"); }
	void LogEvent(const std::string_view eventName) override { Write(std::string(eventName)); }
	void LogEvent(const std::string_view eventName, const AnalyticsData& data) override {
		Write(std::string(eventName) + " " + Describe(data));
	}
	// The cast drops the fraction, so 4.0f is written as "sum 4" and needs no floating-point
	// formatting in the expectations.
	void LogEvent(const std::string_view eventName, const AnalyticsData& data, const float valueToSum) override {
		Write(std::string(eventName) + " " + Describe(data) + " sum " + std::to_string(static_cast<int>(valueToSum)));
	}

private:
	static void Write(const std::string& text) { s_Received.push_back(std::to_string(N) + " " + text); }
};

// Declared ahead of its definition because Observer calls it.
std::vector<std::string> EngineEvents();

// Notes how many events the engine's backend had got when this one got the session start.
class Observer : public Recording<3> {
public:
	// Overriding one overload would hide the other two by name, so the using-declaration below
	// brings them back.
	void LogEvent(const std::string_view eventName) override {
		s_Received.push_back("3 " + std::string(eventName) + " after " + std::to_string(EngineEvents().size()));
	}
	using Recording<3>::LogEvent;
};

class Thrower : public Recording<9> {
public:
	// Only the form without data throws, which is the one the session start arrives by; the
	// inherited overrides still record under number 9.
	void LogEvent(std::string_view) override { throw std::runtime_error("down"); }
};

// A fresh engine, store and assets folder, with the analytics settings asset asking for debug sending or not.
class FacadeWorld {
public:
	// The settings file is written and the folder announced before the resources are reset, so the
	// next settings read finds this folder. With assetPresent false no file is written and
	// sendInDebug has no effect.
	explicit FacadeWorld(const bool sendInDebug = true, const bool assetPresent = true) {
		Engine::PreferenceStore::ReloadForTests();
		std::filesystem::create_directories(m_Assets.Path() / "Resources");
		if (assetPresent) {
			// The stream is a temporary, so the file is flushed and closed at the end of this
			// statement, before anything reads it.
			std::ofstream(m_Assets.Path() / "Resources/MTAnalyticsSettings.json")
			    << (sendInDebug ? R"({"SendAnalyticsInDebug": true})" : R"({"SendAnalyticsInDebug": false})");
		}
		m_Sdk.Environment.Set("BRENK_ASSETS_DIR", m_Assets.Path().string());
		Engine::Resources::ResetForTests();
		s_Received.clear();
	}
	// Runs while both members are still alive, and resets the global state so that the next test
	// does not start from this world's preferences or assets.
	~FacadeWorld() {
		Engine::PreferenceStore::ReloadForTests();
		Engine::Resources::ResetForTests();
	}
	FacadeWorld(const FacadeWorld&) = delete;
	FacadeWorld& operator=(const FacadeWorld&) = delete;

private:
	// Declared before the SDK environment and so destroyed after it: the folder outlasts the
	// environment whose variable points to it.
	Engine::Testing::TemporaryFolder m_Assets;
	Sdks::Testing::SdkTestEnvironment m_Sdk;
};

void AddTwoBackends() {
	TvAnalytics::AddAnalyticsPlatform<Recording<1>>();
	TvAnalytics::AddAnalyticsPlatform<Recording<2>>();
}

// Names in recorded order, repeats included, so the size also serves as an event count; the
// events' data are not looked at.
std::vector<std::string> EngineEvents() {
	std::vector<std::string> names;
	for (const Engine::Json& event : Sdks::Testing::SdkTestEnvironment::Recorded(
	         Sdks::EngineAnalytics::EngineAnalyticsService::RECORD, "CustomEvent")) {
		names.push_back(event.GetString("name"));
	}
	return names;
}

// The test framework builds a new fixture for each test, so the world is ready before the test
// body adds its backends.
struct Facade : testing::Test {
	FacadeWorld World;
};
} // namespace

TEST_F(Facade, InitialisesTheBackendsInListOrderConsentFirstThenTheSession) {
	AddTwoBackends();
	TvAnalytics::AddAnalyticsPlatform<Observer>();
	// The second argument is the one that reaches the backends: (false, true) gives "consent
	// true", and (true, false) below gives "consent false".
	MobileToolkitProfile::Instance().SetConsent(false, true);
	// An event logged before Initialize is dropped, not queued: it appears neither in the
	// backends' lines nor in the engine's events.
	TvAnalytics::LogEvent("too_early");
	EXPECT_FALSE(TvAnalytics::IsInitialized());
	TvAnalytics::Initialize();
	TvAnalytics::Initialize();
	EXPECT_TRUE(TvAnalytics::IsInitialized());
	EXPECT_EQ(s_Received, (std::vector<std::string>{"1 consent true", "2 consent true", "3 consent true",
	                                                "1 session_start", "2 session_start", "3 session_start after 1"}))
	    << "the engine's backend comes first";
	EXPECT_EQ(EngineEvents(), (std::vector<std::string>{"session_start"}));

	s_Received.clear();
	// A changed choice is passed on once to each backend, without a second session start.
	MobileToolkitProfile::Instance().SetConsent(true, false);
	GDPR::InvokeChangeSettingsCallbacks();
	EXPECT_EQ(s_Received, (std::vector<std::string>{"1 consent false", "2 consent false", "3 consent false"}));
}

TEST_F(Facade, WaitsForTheConsentPanelWhileItIsStillToBeShownAndThenRunsOnce) {
	AddTwoBackends();
	MobileToolkitProfile::Instance().EnforceGDPR();
	TvAnalytics::Initialize();
	// Both the waiting Initialize and the consent callbacks below are doubled, yet each backend
	// must get just one consent line and one session start.
	TvAnalytics::Initialize();
	EXPECT_FALSE(TvAnalytics::IsInitialized());
	EXPECT_TRUE(s_Received.empty());
	EXPECT_TRUE(EngineEvents().empty());

	MobileToolkitProfile::Instance().SetConsent(true, false);
	GDPR::InvokeConsentCallbacks();
	GDPR::InvokeConsentCallbacks();
	EXPECT_TRUE(TvAnalytics::IsInitialized());
	EXPECT_EQ(s_Received,
	          (std::vector<std::string>{"1 consent false", "2 consent false", "1 session_start", "2 session_start"}));
}

TEST_F(Facade, ForgetMeReachesEveryBackendOnlyOnceStarted) {
	AddTwoBackends();
	TvAnalytics::ForgetUser();
	EXPECT_TRUE(s_Received.empty());
	TvAnalytics::Initialize();
	// Removes the start-up lines, so that only the forget calls remain to compare.
	s_Received.clear();
	TvAnalytics::ForgetUser();
	EXPECT_EQ(s_Received, (std::vector<std::string>{"1 forget", "2 forget"}));
}

TEST_F(Facade, DefaultBodiesTurnStandardCallsIntoNamedEvents) {
	TvAnalytics::AddAnalyticsPlatform<Recording<1>>();
	// The seen counts come from the profile, not from the logging calls: two interstitials and one
	// rewarded video seen here give "count: 2" and "count: 1" below.
	MobileToolkitProfile::Instance().AdInterSeen();
	MobileToolkitProfile::Instance().AdInterSeen();
	MobileToolkitProfile::Instance().AdRewardedSeen();
	TvAnalytics::Initialize();
	s_Received.clear();

	// A missing score and an empty progression are left out of the data, while a score of 0 is
	// kept. A missing network, in contrast, stays in as "none".
	TvAnalytics::LogLevelSuccess(12, std::nullopt, "");
	TvAnalytics::LogLevelSuccess(12, 0, "world:zone");
	TvAnalytics::LogLevelStarted(12, "");
	TvAnalytics::LogLevelStarted(7, "w");
	TvAnalytics::LogLevelFailed(3, 350, "");
	TvAnalytics::LogAdInterstitialShown("default", "StandInNetwork");
	TvAnalytics::LogAdRewardedShown("win", std::nullopt);
	TvAnalytics::LogAdBannerShown("default", std::nullopt);
	TvAnalytics::LogAdBannerClicked("default", "n");
	TvAnalytics::LogAdInterstitialClicked("lq", "n");
	TvAnalytics::LogAdRewardedClicked("win", "n");
	TvAnalytics::LogCriticalPathInterShown(2);
	TvAnalytics::LogCriticalPathInterClosed(2);
	TvAnalytics::LogSessionFromNotification(5);
	TvAnalytics::LogFloatingSpaceShown("f");
	TvAnalytics::LogFloatingSpaceClicked("f");
	// Despite its name this is an ordinary event, so it arrives with its empty data and sum and
	// not as a "forget" line.
	TvAnalytics::LogEvent("gdpr_forgetme", {}, 4.0f);
	EXPECT_EQ(s_Received, (std::vector<std::string>{
	                          R"(1 level_success {index: 12})",
	                          R"(1 level_success {index: 12, score: 0, progression: "world:zone"})",
	                          R"(1 level_start {index: 12})",
	                          R"(1 level_start {index: 7, progression: "w"})",
	                          R"(1 level_fail {index: 3, score: 350})",
	                          R"(1 ad_interstitial_show {placement: "default", count: 2, network: "StandInNetwork"})",
	                          R"(1 ad_rewarded_show {placement: "win", count: 1, network: none})",
	                          R"(1 ad_banner_show {placement: "default", network: none})",
	                          R"(1 ad_banner_click {placement: "default", network: "n"})",
	                          R"(1 ad_interstitial_click {placement: "lq", network: "n"})",
	                          R"(1 ad_rewarded_click {placement: "win", network: "n"})",
	                          R"(1 ad_critical_inter_show {index: 2})",
	                          R"(1 ad_critical_inter_closed {index: 2})",
	                          R"(1 session_notification {index: 5})",
	                          R"(1 ad_floatingspace_show {placement: "f"})",
	                          R"(1 ad_floatingspace_click {placement: "f"})",
	                          R"(1 gdpr_forgetme {} sum 4)",
	                      }));
	// The 17 calls above plus the session start from Initialize.
	EXPECT_EQ(EngineEvents().size(), 18u) << "the engine's backend got the session and every event";
}

TEST_F(Facade, ABackendThatThrowsIsLoggedAndTheOthersStillGetTheCall) {
	TvAnalytics::AddAnalyticsPlatform<Recording<1>>();
	// Placed between the two recording backends, so the line from number 2 proves that the calls
	// go on after the exception.
	TvAnalytics::AddAnalyticsPlatform<Thrower>();
	TvAnalytics::AddAnalyticsPlatform<Recording<2>>();
	Engine::Testing::LogCapture log;
	TvAnalytics::Initialize();
	EXPECT_TRUE(TvAnalytics::IsInitialized());
	EXPECT_EQ(s_Received, (std::vector<std::string>{"1 session_start", "2 session_start"}));
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "Thrower.LogSession failed: down"), 1);
	// One error in total, so the failure is reported once and no other call of the start-up
	// failed.
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[TvAnalytics] "), 1);
}

TEST(FacadeInDevelopment, WithoutTheDebugSwitchADevelopmentBuildSendsNothingButIsInitialised) {
	// The debug switch matters only in a development build, so the cases below would prove nothing
	// without this.
	ASSERT_TRUE(Debug::isDebugBuild()) << "the tests run as a development build";
	const struct Case {
		const char* Name;
		bool SendInDebug;
		bool AssetPresent;
		// A missing asset also sends nothing, but logs one error naming it; a present asset with
		// the switch off logs none.
		int Errors;
	} cases[] = {{"switch off", false, true, 0}, {"asset missing", true, false, 1}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Built anew for each case and destroyed at the end of the pass, so the second case does
		// not inherit the first one's settings or backends.
		const FacadeWorld world(c.SendInDebug, c.AssetPresent);
		AddTwoBackends();
		Engine::Testing::LogCapture log;
		TvAnalytics::Initialize();
		TvAnalytics::LogEvent("Skin_unlocked_id_3");
		EXPECT_TRUE(TvAnalytics::IsInitialized());
		EXPECT_TRUE(s_Received.empty());
		EXPECT_TRUE(EngineEvents().empty());
		EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "MTAnalyticsSettings"), c.Errors);
	}
}
