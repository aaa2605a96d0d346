/*
 * Checks what the mobile analytics and attribution SDKs receive, both for directly logged events
 * and for revenue from a shown ad. The SDK calls are read back from the test environment's
 * records, so the assertions cover the converted values and not just that a call was made. Time is
 * stepped by hand, which is why the tests step between an action and its check.
 */
#include "mobile_services/analytics_adapters/AdjustManager.h"
#include "mobile_services/analytics_adapters/FirebaseAmbergateMAX.h"
#include "mobile_services/analytics_adapters/FirebaseAnalytics.h"

#include "mobile_services/analytics_testing/AnalyticsTestWorld.h"

#include "sdks/ad_mediation/MediationSdk.h"
#include "sdks/attribution/AttributionSdk.h"
#include "sdks/mobile_analytics/MobileAnalyticsSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Sdks::AdMediation::MediationSdk;
using Sdks::Attribution::AttributionSdk;
using Sdks::MobileAnalytics::MobileAnalyticsSdk;
using Sdks::Testing::SdkTestEnvironment;
using Tarvo::TvAdjust::AdjustManager;
using Tarvo::TvFirebase::FirebaseAmbergateMAX;
using Tarvo::TvFirebase::FirebaseAnalytics;

namespace {
// The mobile analytics SDK's events, each as "name: parameter kind value, ...".
std::vector<std::string> MobileEvents() {
	// Parameters stay in recorded order and carry their kind, so one string comparison catches a
	// reordered parameter or an integer turned into text.
	std::vector<std::string> events;
	for (const Engine::Json& entry : SdkTestEnvironment::Recorded(MobileAnalyticsSdk::RECORD, "LogEvent")) {
		std::string text = entry.GetString("name") + ":";
		for (const Engine::Json& parameter : entry.Find("parameters")->Elements()) {
			text += " " + parameter.GetString("name") + " " + parameter.GetString("kind") + " " +
			        parameter.Find("value")->Dump();
		}
		events.push_back(text);
	}
	return events;
}

// World is constructed before the constructor body runs, so the half second is stepped on a ready
// world, ahead of the test's first event.
struct MobileAnalyticsBackend : testing::Test {
	MobileAnalyticsBackend() { World.Sdk.StepSeconds(0.5); }
	Tarvo::Analytics::Testing::AnalyticsTestWorld World;
};

// Mimics the start-up for one adapter: it gets its own object, then Instantiate is run by the
// loop. The returned reference assumes that Instantiate keeps the object, which holds for
// AdjustManager only while the settings allow attribution.
template <typename T> T& StartAdapter(Sdks::Testing::SdkTestEnvironment& sdk, const std::string& name) {
	Engine::SceneObject& object = Engine::SceneObject::Create(name);
	T& adapter = object.AddComponent<T>();
	sdk.Loop.Start(adapter.Instantiate(object));
	sdk.Loop.Step();
	return adapter;
}
} // namespace

TEST_F(MobileAnalyticsBackend, ParametersKeepTheirKindAndOrderAndNoneBecomesTheEmptyText) {
	FirebaseAnalytics backend;
	backend.LogEvent("plain");
	// The 9.0f must leave no trace in the expected text, because this backend drops the value to
	// sum.
	backend.LogEvent("level", {{"index", 3}, {"placement", std::string("default")}}, 9.0f);
	// 5000000000 does not fit in 32 bits, so it would expose a narrowing conversion. 0.5f is exact
	// in binary and prints unchanged as a double, and the empty braces stand for a value of no
	// type.
	backend.LogEvent("mixed", {{"big", int64_t{5000000000}}, {"ratio", 0.5f}, {"ok", true}, {"network", {}}});
	// A missing network arrives as an empty text parameter instead of being left out.
	backend.LogAdBannerShown("menu", std::nullopt);
	World.Sdk.StepSeconds(0.5);
	EXPECT_EQ(MobileEvents(), (std::vector<std::string>{
	                              "plain:",
	                              "level: index integer 3 placement string \"default\"",
	                              "mixed: big integer 5000000000 ratio double 0.5 ok integer 1 network string \"\"",
	                              "ad_banner_show: placement string \"menu\" network string \"\"",
	                          }));
}

// Follows one ad from loading to payment. Both adapters subscribe to the same mediation event, so
// a single show must yield one report in each SDK.
TEST(AdRevenue, ARewardedVideoFromNetworkXIsReportedToBothSdks) {
	Tarvo::Analytics::Testing::AnalyticsTestWorld world;
	StartAdapter<FirebaseAmbergateMAX>(world.Sdk, "FirebaseAmbergate");
	StartAdapter<AdjustManager>(world.Sdk, "Adjust");
	// The network is chosen before the SDK starts and before the ad is loaded, so the revenue
	// report can carry it.
	MediationSdk::Settings().NetworkName = "X";
	MediationSdk::InitializeSdk();
	world.Sdk.StepSeconds(0.5);
	MediationSdk::LoadRewardedAd("rewarded-unit");
	world.Sdk.StepSeconds(1.0);
	MediationSdk::ShowRewardedAd("rewarded-unit", "win");
	// Steps past the full show time, with half a second to spare for the resulting events.
	world.Sdk.StepSeconds(MediationSdk::Settings().ShowSeconds + 0.5);

	const std::vector<std::string> events = MobileEvents();
	ASSERT_EQ(events.size(), 1u);
	EXPECT_EQ(events[0], "ad_impression: ad_platform string \"AppLovin\" ad_source string \"X\" ad_unit_name string "
	                     "\"rewarded-unit\" ad_format string \"REWARDED\" value double 0.0123 currency string \"USD\"");
	// The attribution report carries the placement "win", which the ad_impression event above does
	// not include.
	const std::vector<Engine::Json> revenues = SdkTestEnvironment::Recorded(AttributionSdk::RECORD, "TrackAdRevenue");
	ASSERT_EQ(revenues.size(), 1u);
	EXPECT_EQ(revenues[0].GetString("source"), "applovin_max_sdk");
	EXPECT_DOUBLE_EQ(revenues[0].GetDouble("revenue"), 0.0123);
	EXPECT_EQ(revenues[0].GetString("currency"), "USD");
	EXPECT_EQ(revenues[0].GetString("network"), "X");
	EXPECT_EQ(revenues[0].GetString("unit"), "rewarded-unit");
	EXPECT_EQ(revenues[0].GetString("placement"), "win");
}
