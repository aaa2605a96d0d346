/*
 * Checks that tracking calls wait for the attribution start, go out in call order with their data
 * intact, and vanish when an engine reset comes first. The entries are read back from the record,
 * not from the SDK's state.
 */
#include "sdks/attribution/AttributionSdk.h"
#include "sdks/common/SdkRecord.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/EngineState.h"

#include <gtest/gtest.h>

using Sdks::Attribution::AttributionSdk;

TEST(AttributionSdk, WhatIsTrackedBeforeTheStartIsSentOnceStartedInOrder) {
	Sdks::Testing::SdkTestEnvironment sdk;
	AttributionSdk::Start({"token-abc", Sdks::Attribution::AttributionEnvironment::Sandbox});
	AttributionSdk::TrackAdRevenue({"applovin_max_sdk", 0.0123, "USD", "NetworkX", "unit-r", "reward"});
	AttributionSdk::TrackEvent({"evt-1", {{"a", "1"}}, {{"b", "2"}}});
	sdk.Loop.Step(1);
	EXPECT_FALSE(AttributionSdk::IsStarted());
	// The call has been made but is still held, so the record has no trace of it.
	EXPECT_TRUE(sdk.Recorded(AttributionSdk::RECORD, "TrackAdRevenue").empty());
	sdk.StepSeconds(AttributionSdk::Settings().StartDelaySeconds + 0.1);
	EXPECT_TRUE(AttributionSdk::IsStarted());
	const std::vector<Engine::Json> all = Sdks::Common::SdkRecord::ReadAll(AttributionSdk::RECORD);
	// Start was written at once; the two held entries follow in the order of their calls.
	ASSERT_EQ(all.size(), 3u);
	EXPECT_EQ(all[0].GetString("appToken"), "present");
	EXPECT_EQ(all[0].GetString("environment"), "sandbox");
	EXPECT_EQ(all[1].GetString("source"), "applovin_max_sdk");
	EXPECT_DOUBLE_EQ(all[1].GetDouble("revenue"), 0.0123);
	EXPECT_EQ(all[1].GetString("network"), "NetworkX");
	EXPECT_EQ(all[2].Find("callbackParameters")->Dump(), R"({"a":"1"})");
	EXPECT_EQ(all[2].Find("partnerParameters")->Dump(), R"({"b":"2"})");
	// The event token itself must not reach the record, only the word "present".
	EXPECT_EQ(all[2].Dump().find("evt-1"), std::string::npos);
}

TEST(AttributionSdk, ResetBeforeTheStartSendsNothing) {
	Sdks::Testing::SdkTestEnvironment sdk;
	AttributionSdk::Start({"token-abc"});
	AttributionSdk::TrackThirdPartySharing(false);
	Engine::EngineState::Reset();
	// One second exceeds the default start delay of 0.2 s, so a start that survived the reset
	// would show.
	sdk.StepSeconds(1.0);
	EXPECT_FALSE(AttributionSdk::IsStarted());
	EXPECT_TRUE(sdk.Recorded(AttributionSdk::RECORD, "TrackThirdPartySharing").empty());
}
