/*
 * Checks how the remote values and the A/B group delivered by the game-analytics SDK reach
 * RemoteSettings and the facade's events. The fixture starts the SDK without stepping time, so
 * each test decides what happens before the configuration arrives. The tests vary the order of the
 * two initialisations, the arrival and the timeout. Values are read back through RemoteSettings,
 * and the group as a design event in the SDK's record.
 */
#include "mobile_services/analytics_adapters/AnalyticsAdapterTypes.h"
#include "mobile_services/analytics_adapters/GameAnalyticsManager.h"

#include "mobile_services/analytics/TvAnalytics.h"
#include "mobile_services/analytics_testing/AnalyticsTestWorld.h"
#include "mobile_services/remote_settings/RemoteSettings.h"

#include "sdks/game_analytics/GameAnalyticsSdk.h"

#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::LogType;
using Sdks::GameAnalytics::GameAnalyticsSdk;
using Sdks::Testing::SdkTestEnvironment;
using Tarvo::Analytics::RemoteSettings;
using Tarvo::Analytics::TvAnalytics;
using Tarvo::Analytics::GameAnalytics::GameAnalyticsManager;

namespace {
// "lives" gets a remote value in the fixture and "theme" does not, so one shows the override and
// the other the fallback to its default.
constexpr std::string_view SETTINGS = R"({"SendAnalyticsInDebug": true, "RemoteSettings": [
	{"Key": "lives", "DefaultValue": "3", "VariableType": "Int"},
	{"Key": "theme", "DefaultValue": "day", "VariableType": "String"}]})";

// The design events the game-analytics SDK got.
std::vector<std::string> DesignEvents() {
	std::vector<std::string> names;
	for (const Engine::Json& entry : SdkTestEnvironment::Recorded(GameAnalyticsSdk::RECORD, "NewDesignEvent")) {
		names.push_back(entry.GetString("eventName"));
	}
	return names;
}

// The start-up's order: the SDK first (its configuration comes 0.2 + 0.5 s later), then the remote settings and
// the facade, then the splash closes the window.
struct RemoteConfiguration : testing::Test {
	RemoteConfiguration() {
		Tarvo::Analytics::RegisterAnalyticsAdapterTypes();
		// Filled in before Instantiate starts the SDK. "unknown" is the reverse of "theme": a
		// remote key without an entry in SETTINGS.
		GameAnalyticsSdk::Settings().RemoteConfigs = {{"lives", "5"}, {"unknown", "x"}};
		GameAnalyticsSdk::Settings().ABTestingId = "speed_test";
		GameAnalyticsSdk::Settings().ABTestingVariantId = "fast";
		World.Sdk.Loop.Start(Adapter.Instantiate(Engine::SceneObject::Create(Adapter.GetName())));
	}
	static void InitialiseBoth() {
		RemoteSettings::Initialize();
		TvAnalytics::Initialize();
	}

	Tarvo::Analytics::Testing::AnalyticsTestWorld World{SETTINGS};
	Engine::Testing::LogCapture Log;
	GameAnalyticsManager Adapter;
};
} // namespace

TEST_F(RemoteConfiguration, InsideTheWindowTheValuesAndTheGroupArriveOnce) {
	InitialiseBoth();
	// One second is past the 0.7 s at which the configuration arrives.
	World.Sdk.StepSeconds(1.0);
	EXPECT_EQ(RemoteSettings::GetInt("lives"), 5);
	EXPECT_EQ(RemoteSettings::GetString("theme"), "day");
	EXPECT_EQ(Log.Count(LogType::Warning, "[RemoteSettings] Variable with key theme has been defined in Corvel but "
	                                      "not found in Remote Config. Settings to default value day"),
	          1);
	EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"session:start", "ABTest:speed:test:fast"}))
	    << "the facade's event, with the backend's \"_\" made \":\"";
}

TEST_F(RemoteConfiguration, BeforeTheInitialisationsItWaitsForBoth) {
	World.Sdk.StepSeconds(1.0);
	// The rest only makes sense if the configuration came before both initialisations, so the test
	// stops here otherwise.
	ASSERT_TRUE(GameAnalyticsSdk::IsRemoteConfigsReady());
	RemoteSettings::Initialize();
	EXPECT_EQ(RemoteSettings::GetInt("lives"), 3) << "the facade is not up yet";
	TvAnalytics::Initialize();
	// No step in between: the waiting values are applied within the facade's Initialize.
	EXPECT_EQ(RemoteSettings::GetInt("lives"), 5);
	EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"session:start", "ABTest:speed:test:fast"}));
	RemoteSettings::Initialize();
	TvAnalytics::Initialize();
	EXPECT_EQ(DesignEvents().size(), 2u) << "handled once";
}

TEST_F(RemoteConfiguration, AfterTheWindowTheValuesAreRefusedButTheGroupIsReported) {
	InitialiseBoth();
	// Closes the window at time zero, ahead of the arrival at 0.7 s, so "lives" keeps its default
	// of 3.
	RemoteSettings::Timeout();
	World.Sdk.StepSeconds(1.0);
	EXPECT_EQ(RemoteSettings::GetInt("lives"), 3);
	EXPECT_EQ(Log.Count(LogType::Warning, "[RemoteSettings] Trying to update config after timeout. Ignoring values."),
	          1);
	EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"session:start", "ABTest:speed:test:fast"}));
}

TEST_F(RemoteConfiguration, WithoutATestIdNoGroupIsReportedAndTheValuesStillArrive) {
	// The fixture has already started the SDK, but clearing the id before the configuration
	// arrives is still in time. The variant id stays "fast" and must not be reported by itself.
	GameAnalyticsSdk::Settings().ABTestingId.clear();
	InitialiseBoth();
	World.Sdk.StepSeconds(1.0);
	EXPECT_EQ(RemoteSettings::GetInt("lives"), 5);
	EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"session:start"}));
}
