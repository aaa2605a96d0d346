#include "sdks/app_events/AppEventsSdk.h"
#include "sdks/common/SdkRecord.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/EngineState.h"

#include <gtest/gtest.h>

using Sdks::AppEvents::AppEventsSdk;

TEST(AppEventsSdk, InitialisationCallsBackOnALaterFrameAndTellsWhetherItWorked) {
	for (const bool fails : {false, true}) {
		SCOPED_TRACE(fails ? "fails" : "works");
		Sdks::Testing::SdkTestEnvironment sdk;
		AppEventsSdk::Settings().InitializationFails = fails;
		int completions = 0;
		AppEventsSdk::Init([&] { ++completions; });
		// Due work is posted at the end of a frame and delivered in the next, so one frame can't
		// complete the initialisation.
		sdk.Loop.Step(1);
		EXPECT_EQ(completions, 0);
		sdk.StepSeconds(AppEventsSdk::Settings().InitializationDelaySeconds + 0.1);
		EXPECT_EQ(completions, 1);
		EXPECT_EQ(AppEventsSdk::IsInitialized(), !fails);
	}
}

TEST(AppEventsSdk, RecordsEventsWithValueAndParametersOrNone) {
	Sdks::Testing::SdkTestEnvironment sdk;
	AppEventsSdk::LogAppEvent("level_start", std::nullopt, Sdks::Common::JsonObject({{"index", 3}}));
	AppEventsSdk::LogAppEvent("purchase", 2.5f);
	const std::vector<Engine::Json> events = sdk.Recorded(AppEventsSdk::RECORD, "LogAppEvent");
	ASSERT_EQ(events.size(), 2u);
	// Comparing the whole line pins the key order and the written null; "frame" is 0 because no
	// frame has been stepped.
	EXPECT_EQ(
	    events[0].Dump(),
	    R"({"call":"LogAppEvent","eventName":"level_start","valueToSum":null,"parameters":{"index":3},"frame":0})");
	EXPECT_EQ(events[1].GetFloat("valueToSum"), 2.5f);
	EXPECT_TRUE(events[1].Find("parameters")->IsNull());
}

TEST(AppEventsSdk, ResetDuringInitialisationDeliversNothing) {
	Sdks::Testing::SdkTestEnvironment sdk;
	int completions = 0;
	AppEventsSdk::Init([&] { ++completions; });
	sdk.Loop.Step(2);
	Engine::EngineState::Reset();
	// One second is well past the default delay of 0.2 s, so a callback that outlived the reset
	// would be counted here.
	sdk.StepSeconds(1.0);
	EXPECT_EQ(completions, 0);
	EXPECT_FALSE(AppEventsSdk::IsInitialized());
}
