/*
 * Checks that the first event starts the SDK without an explicit call, that held events keep their
 * parameter types, and that a reset drops what is still held.
 */
#include "sdks/mobile_analytics/MobileAnalyticsSdk.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/EngineState.h"

#include <gtest/gtest.h>

using Sdks::MobileAnalytics::MobileAnalyticsSdk;

TEST(MobileAnalyticsSdk, StartsByItselfOnALaterFrameAndSendsTypedParametersInOrder) {
	Sdks::Testing::SdkTestEnvironment sdk;
	// The parameters use all three alternatives of the variant, out of its order, so a mix-up of
	// kinds would show.
	MobileAnalyticsSdk::LogEvent(
	    "ad_impression", {{"ad_platform", std::string("AppLovin")}, {"value", 0.0123}, {"index", std::int64_t{3}}});
	EXPECT_FALSE(MobileAnalyticsSdk::IsStarted());
	EXPECT_TRUE(sdk.Recorded(MobileAnalyticsSdk::RECORD, "LogEvent").empty());
	sdk.StepSeconds(MobileAnalyticsSdk::Settings().StartDelaySeconds + 0.1);
	const std::vector<Engine::Json> events = sdk.Recorded(MobileAnalyticsSdk::RECORD, "LogEvent");
	ASSERT_EQ(events.size(), 1u);
	EXPECT_EQ(
	    events[0].Find("parameters")->Dump(),
	    R"([{"name":"ad_platform","kind":"string","value":"AppLovin"},{"name":"value","kind":"double","value":0.0123},)"
	    R"({"name":"index","kind":"integer","value":3}])");
}

TEST(MobileAnalyticsSdk, ResetBeforeTheStartSendsNothing) {
	Sdks::Testing::SdkTestEnvironment sdk;
	MobileAnalyticsSdk::LogEvent("session_start");
	Engine::EngineState::Reset();
	// One second is well beyond the default delay of 0.2 s, so a start that survived the reset
	// would have sent the event.
	sdk.StepSeconds(1.0);
	EXPECT_TRUE(sdk.Recorded(MobileAnalyticsSdk::RECORD, "LogEvent").empty());
}
