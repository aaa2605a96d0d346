#include "sdks/ad_mediation/MediationSdk.h"
#include "sdks/game_analytics/GameAnalyticsSdk.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/EngineState.h"

#include <gtest/gtest.h>

using Sdks::GameAnalytics::GameAnalyticsSdk;
using Sdks::GameAnalytics::ProgressionStatus;
using Sdks::Testing::SdkTestEnvironment;

TEST(GameAnalyticsSdk, EventsBeforeTheAsynchronousInitialisationGoOutWithItInOrder) {
	SdkTestEnvironment sdk;
	GameAnalyticsSdk::Initialize();
	GameAnalyticsSdk::NewDesignEvent("session:start");
	// The empty middle level checks that a gap is kept in the recorded array.
	GameAnalyticsSdk::NewProgressionEvent(ProgressionStatus::Complete, {"world", "", "level_0012"}, 350);
	EXPECT_FALSE(GameAnalyticsSdk::IsInitialized());
	// The call has been made but is still held, so nothing shows in the record yet.
	EXPECT_TRUE(sdk.Recorded(GameAnalyticsSdk::RECORD, "NewDesignEvent").empty());
	sdk.StepSeconds(GameAnalyticsSdk::Settings().InitializationDelaySeconds + 0.1);
	EXPECT_TRUE(GameAnalyticsSdk::IsInitialized());
	GameAnalyticsSdk::NewDesignEvent("EndLevelFlyers:Level_0004", 12.0f);
	const std::vector<Engine::Json> design = sdk.Recorded(GameAnalyticsSdk::RECORD, "NewDesignEvent");
	ASSERT_EQ(design.size(), 2u);
	EXPECT_EQ(design[0].GetString("eventName"), "session:start");
	// An event sent without a value has no such member at all, rather than a zero.
	EXPECT_FALSE(design[0].Contains("value"));
	EXPECT_EQ(design[1].GetFloat("value"), 12.0f);
	const std::vector<Engine::Json> progression = sdk.Recorded(GameAnalyticsSdk::RECORD, "NewProgressionEvent");
	ASSERT_EQ(progression.size(), 1u);
	EXPECT_EQ(progression[0].GetString("status"), "complete");
	EXPECT_EQ(progression[0].Find("levels")->Dump(), R"(["world","","level_0012"])");
	EXPECT_EQ(progression[0].GetInt("score"), 350);
}

TEST(GameAnalyticsSdk, RemoteConfigurationArrivesAfterInitialisationUnlessItFails) {
	for (const bool fails : {false, true}) {
		SCOPED_TRACE(fails ? "fails" : "arrives");
		// Made anew in each round, so the second round reads its record from its own temporary
		// folder.
		SdkTestEnvironment sdk;
		GameAnalyticsSdk::Settings().RemoteConfigs = {{"speed", "1.5"}};
		GameAnalyticsSdk::Settings().ABTestingId = "test7";
		GameAnalyticsSdk::Settings().RemoteConfigsFail = fails;
		int updates = 0;
		// Declared after the counter its handler refers to, so it is destroyed first.
		const Engine::Subscription token =
		    GameAnalyticsSdk::OnRemoteConfigsUpdatedEvent().Subscribe([&] { ++updates; });
		GameAnalyticsSdk::Initialize();
		// The value is already in the settings, but it must stay hidden until the configuration is
		// ready.
		EXPECT_FALSE(GameAnalyticsSdk::GetRemoteConfigsValueAsString("speed").has_value());
		sdk.StepSeconds(2.0);
		EXPECT_EQ(updates, fails ? 0 : 1);
		EXPECT_EQ(GameAnalyticsSdk::GetRemoteConfigsValueAsString("speed").value_or("none"), fails ? "none" : "1.5");
		EXPECT_EQ(GameAnalyticsSdk::GetABTestingId(), fails ? "" : "test7");
		// Empty in both rounds, for different reasons: the key is unknown in the first, the
		// configuration is not ready in the second.
		EXPECT_FALSE(GameAnalyticsSdk::GetRemoteConfigsValueAsString("missing").has_value());
	}
}

TEST(GameAnalyticsSdk, ReportsTheImpressionsTheMediationSdkPaysFor) {
	SdkTestEnvironment sdk;
	using Sdks::AdMediation::MediationSdk;
	GameAnalyticsSdk::Initialize();
	// Subscribing comes before the mediation SDK is initialised, so this also checks that the
	// order is allowed.
	GameAnalyticsSdk::SubscribeMediationImpressions();
	MediationSdk::InitializeSdk();
	sdk.StepSeconds(0.5);
	MediationSdk::LoadInterstitial("unit-i");
	sdk.StepSeconds(1.0);
	MediationSdk::ShowInterstitial("unit-i");
	sdk.StepSeconds(0.1);
	const std::vector<Engine::Json> impressions = sdk.Recorded(GameAnalyticsSdk::RECORD, "ImpressionEvent");
	// One shown interstitial gives exactly one entry, although banner and rewarded revenue are
	// subscribed to as well.
	ASSERT_EQ(impressions.size(), 1u);
	EXPECT_EQ(impressions[0].GetString("adUnitId"), "unit-i");
	EXPECT_DOUBLE_EQ(impressions[0].GetDouble("revenue"), 0.0123);
}

TEST(GameAnalyticsSdk, ResetDuringInitialisationDeliversNothing) {
	SdkTestEnvironment sdk;
	int updates = 0;
	const Engine::Subscription token = GameAnalyticsSdk::OnRemoteConfigsUpdatedEvent().Subscribe([&] { ++updates; });
	GameAnalyticsSdk::Initialize();
	GameAnalyticsSdk::NewDesignEvent("lost");
	// Two frames of 0.02 s put the reset 0.04 s into the start, while the event is still held.
	sdk.Loop.Step(2);
	Engine::EngineState::Reset();
	// The same 2 s are enough for the configuration to arrive in the test above, so silence here
	// comes from the reset and not from too short a wait.
	sdk.StepSeconds(2.0);
	EXPECT_FALSE(GameAnalyticsSdk::IsInitialized());
	EXPECT_EQ(updates, 0);
	EXPECT_TRUE(sdk.Recorded(GameAnalyticsSdk::RECORD, "NewDesignEvent").empty());
}
