/*
 * Drives the ad SDK through simulated frames and checks which callbacks arrive, in what order and
 * with what data. A test changes settings, starts initialisation, makes calls and steps time, then
 * compares the lines its listeners put into Calls, or the SDK's own record, with the expected
 * ones. Stepping is what makes delayed answers arrive, so an expectation placed before a step
 * checks that nothing came early. Settings that act on a pending answer have to be in place before
 * the step that delivers it.
 */
#include "sdks/ad_mediation/MediationSdk.h"
#include "sdks/common/SdkRecord.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/EngineState.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using Sdks::AdMediation::AdInfo;
using Sdks::AdMediation::ErrorInfo;
using Sdks::AdMediation::MediationSdk;
using Sdks::AdMediation::Reward;
using Sdks::AdMediation::SdkConfiguration;

namespace {
// Members are destroyed in reverse order: the tokens go first, then Calls, which the listeners
// write to, and the environment last. Keep Tokens below Calls when adding members.
struct MediationFixture : ::testing::Test {
	Sdks::Testing::SdkTestEnvironment Sdk;
	std::vector<std::string> Calls;
	std::vector<Engine::Subscription> Tokens;

	// Takes the shared callback type, so it serves interstitial and rewarded ads alike; the prefix
	// tells them apart in Calls. Clicks and rewards are not listened to here, so a test that needs
	// rewards subscribes by itself. The lambdas copy the prefix because they outlive the reference
	// passed in.
	void Listen(Sdks::AdMediation::FullScreenCallbacks& callbacks, const std::string& kind) {
		Tokens.push_back(callbacks.OnAdLoadedEvent.Subscribe(
		    [this, kind](const std::string& id, const AdInfo&) { Calls.push_back(kind + " loaded " + id); }));
		Tokens.push_back(
		    callbacks.OnAdLoadFailedEvent.Subscribe([this, kind](const std::string& id, const ErrorInfo& error) {
			    Calls.push_back(kind + " load failed " + id + " " + error.Message);
		    }));
		Tokens.push_back(callbacks.OnAdRevenuePaidEvent.Subscribe([this, kind](const std::string&, const AdInfo& info) {
			Calls.push_back(kind + " revenue " + info.NetworkName + " " + std::to_string(info.Revenue));
		}));
		Tokens.push_back(callbacks.OnAdHiddenEvent.Subscribe(
		    [this, kind](const std::string&, const AdInfo&) { Calls.push_back(kind + " hidden"); }));
		Tokens.push_back(callbacks.OnAdDisplayFailedEvent.Subscribe(
		    [this, kind](const std::string&, const ErrorInfo& error, const AdInfo&) {
			    Calls.push_back(kind + " display failed " + error.Message);
		    }));
	}

	void InitializeNow() {
		MediationSdk::InitializeSdk();
		// The extra 0.1 s is five frames of 0.02 s, which leaves room for the answer to be
		// delivered in the frame after the delay has passed.
		Sdk.StepSeconds(MediationSdk::Settings().InitializationDelaySeconds + 0.1);
	}
};
} // namespace

TEST_F(MediationFixture, InitialisationCompletesOnALaterFrameWithItsConfiguration) {
	MediationSdk::Settings().InitializationDelaySeconds = 0.09;
	int initializedFrame = -1;
	bool success = false;
	const Engine::Subscription token =
	    MediationSdk::OnSdkInitializedEvent().Subscribe([&](const SdkConfiguration& configuration) {
		    initializedFrame = Engine::Time::FrameCount();
		    success = configuration.IsSuccessfullyInitialized;
	    });
	MediationSdk::SetSdkKey("secret-key-1234");
	MediationSdk::InitializeSdk();
	EXPECT_FALSE(MediationSdk::IsInitialized());
	// Four frames make 0.08 s, just short of the 0.09 s delay, so the SDK must still be
	// uninitialised; the next four take it well past.
	Sdk.Loop.Step(4);
	EXPECT_FALSE(MediationSdk::IsInitialized());
	Sdk.Loop.Step(4);
	EXPECT_TRUE(MediationSdk::IsInitialized());
	EXPECT_TRUE(success);
	// Real time passes 0.09 s in frame 5 (frames of 0.02 s); delivery is the next frame's first phase.
	EXPECT_EQ(initializedFrame, 6);
}

TEST_F(MediationFixture, LoadsAnswerAfterTheDelayOrFailWithoutFill) {
	const struct Case {
		const char* Name;
		double FillRate;
		const char* Expected;
	} cases[] = {{"full fill", 1.0, "inter loaded unit-i"}, {"no fill", 0.0, "inter load failed unit-i No fill"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Calls.clear();
		Listen(MediationSdk::Interstitial(), "inter");
		InitializeNow();
		MediationSdk::Settings().LoadDelaySeconds = 0.5;
		MediationSdk::Settings().FillRate = c.FillRate;
		MediationSdk::LoadInterstitial("unit-i");
		// At 0.4 s the 0.5 s delay is still running, so neither outcome may show yet. The next 0.2
		// s brings the total to 0.6 s and lets the answer through.
		Sdk.StepSeconds(0.4);
		EXPECT_TRUE(Calls.empty());
		Sdk.StepSeconds(0.2);
		EXPECT_EQ(Calls, std::vector<std::string>{c.Expected});
		// Turns the fill rate into the expected readiness: 1.0 gives true and 0.0 gives false.
		EXPECT_EQ(MediationSdk::IsInterstitialReady("unit-i"), c.FillRate > 0.5);
		// The next round calls Listen again, so the old tokens go first; two live listeners would
		// write each event twice and break the comparison with a single line. The reset then lets
		// that round initialise and load from the start.
		Tokens.clear();
		Engine::EngineState::Reset();
	}
}

TEST_F(MediationFixture, RewardedShowReportsRevenueThenRewardThenHidden) {
	Listen(MediationSdk::Rewarded(), "rewarded");
	const Engine::Subscription reward = MediationSdk::Rewarded().OnAdReceivedRewardEvent.Subscribe(
	    [this](const std::string&, const Reward&, const AdInfo&) { Calls.push_back("rewarded reward"); });
	MediationSdk::Settings().NetworkName = "NetworkX";
	InitializeNow();
	MediationSdk::LoadRewardedAd("unit-r");
	Sdk.StepSeconds(1.0);
	ASSERT_TRUE(MediationSdk::IsRewardedAdReady("unit-r"));
	MediationSdk::ShowRewardedAd("unit-r");
	// Checked without stepping: the show uses up the ready ad inside the call, before any callback
	// is delivered.
	EXPECT_FALSE(MediationSdk::IsRewardedAdReady("unit-r"));
	Sdk.StepSeconds(MediationSdk::Settings().ShowSeconds + 0.1);
	// The revenue of 0.0123 reads 0.012300 because std::to_string prints six decimals.
	EXPECT_EQ(Calls, (std::vector<std::string>{"rewarded loaded unit-r", "rewarded revenue NetworkX 0.012300",
	                                           "rewarded reward", "rewarded hidden"}));
}

TEST_F(MediationFixture, ShowWithoutAReadyAdOrUnderDisplayFaultsFailsToDisplay) {
	Listen(MediationSdk::Interstitial(), "inter");
	InitializeNow();
	// This unit was never loaded, so the show must fail as not ready. Two frames are enough for
	// that answer, which has no delay of its own.
	MediationSdk::ShowInterstitial("unit-i");
	Sdk.Loop.Step(2);
	MediationSdk::LoadInterstitial("unit-i");
	Sdk.StepSeconds(1.0);
	// Set only after the load has succeeded, so the second failure comes from the display fault
	// and not from a missing ad.
	MediationSdk::Settings().DisplayFails = true;
	MediationSdk::ShowInterstitial("unit-i");
	Sdk.StepSeconds(2.0);
	EXPECT_EQ(Calls, (std::vector<std::string>{"inter display failed Ad not ready", "inter loaded unit-i",
	                                           "inter display failed Display failed"}));
}

TEST_F(MediationFixture, BannerLoadsByItselfAndEachShownRefreshIsAPaidImpression) {
	MediationSdk::Settings().BannerRefreshSeconds = 1.0;
	int loaded = 0;
	int paid = 0;
	const Engine::Subscription a =
	    MediationSdk::Banner().OnAdLoadedEvent.Subscribe([&](const std::string&, const AdInfo&) { ++loaded; });
	const Engine::Subscription b =
	    MediationSdk::Banner().OnAdRevenuePaidEvent.Subscribe([&](const std::string&, const AdInfo&) { ++paid; });
	InitializeNow();
	MediationSdk::CreateBanner("unit-b", Sdks::AdMediation::BannerPosition::BottomCenter);
	// The banner has no size until its first load has arrived.
	EXPECT_EQ(MediationSdk::GetBannerLayout("unit-b").width, 0.0f);
	Sdk.StepSeconds(0.6);
	EXPECT_EQ(loaded, 1);
	// Loaded but not yet shown, so nothing is paid.
	EXPECT_EQ(paid, 0);
	EXPECT_EQ(MediationSdk::GetBannerLayout("unit-b").height, 50.0f);
	MediationSdk::ShowBanner("unit-b");
	Sdk.Loop.Step(2);
	// Showing an already loaded banner pays at once, without waiting for the next refresh.
	EXPECT_EQ(paid, 1);
	Sdk.StepSeconds(1.0);
	EXPECT_EQ(loaded, 2);
	EXPECT_EQ(paid, 2);
	MediationSdk::HideBanner("unit-b");
	Sdk.StepSeconds(1.0);
	// A hidden banner goes on refreshing, so loads rise from 2 to 3 while paid impressions stay at
	// 2.
	EXPECT_EQ(loaded, 3);
	EXPECT_EQ(paid, 2);
	MediationSdk::DestroyBanner("unit-b");
	// Three refresh periods of 1.0 s pass after the destruction; a refresh that was still running
	// would raise the count above 3.
	Sdk.StepSeconds(3.0);
	EXPECT_EQ(loaded, 3);
}

TEST_F(MediationFixture, ResetMidLoadDeliversNothing) {
	Listen(MediationSdk::Interstitial(), "inter");
	InitializeNow();
	MediationSdk::LoadInterstitial("unit-i");
	Sdk.Loop.Step(3);
	// Three frames are too few for the load to answer, so the reset hits it while pending. The 2.0
	// s that follow would be long enough for a surviving timer to fire.
	Engine::EngineState::Reset();
	Sdk.StepSeconds(2.0);
	EXPECT_TRUE(Calls.empty());
	EXPECT_FALSE(MediationSdk::IsInterstitialReady("unit-i"));
}

TEST_F(MediationFixture, RecordsCallsAndRevenueAsJsonLinesWithoutTheKey) {
	MediationSdk::SetSdkKey("secret-key-1234");
	InitializeNow();
	// No listener is attached in this test, which shows that callbacks are recorded whether or not
	// anyone subscribes.
	MediationSdk::LoadInterstitial("unit-i");
	Sdk.StepSeconds(1.0);
	MediationSdk::ShowInterstitial("unit-i", "level_end");
	Sdk.StepSeconds(2.0);
	const std::vector<Engine::Json> key = Sdk.Recorded(MediationSdk::RECORD, "SetSdkKey");
	ASSERT_EQ(key.size(), 1u);
	EXPECT_EQ(key[0].GetString("sdkKey"), "present");
	const std::vector<Engine::Json> revenue = Sdk.Recorded(MediationSdk::RECORD, "OnInterstitialAdRevenuePaidEvent");
	ASSERT_EQ(revenue.size(), 1u);
	EXPECT_EQ(revenue[0].GetString("adUnitId"), "unit-i");
	// The placement given to the show has to travel through the unit's state to reach the revenue
	// entry.
	EXPECT_EQ(revenue[0].GetString("placement"), "level_end");
	EXPECT_EQ(revenue[0].GetString("format"), "INTER");
	EXPECT_DOUBLE_EQ(revenue[0].GetDouble("revenue"), 0.0123);
	EXPECT_EQ(revenue[0].GetString("currency"), "USD");
	std::ifstream file(Sdk.Folder.Path() / "sdk" / "ad_mediation.jsonl");
	std::stringstream text;
	text << file.rdbuf();
	// Searches the whole file for the start of the key only, so a shortened key would be caught as
	// well.
	EXPECT_EQ(text.str().find("secret-key"), std::string::npos);
	EXPECT_EQ(Sdk.Recorded(MediationSdk::RECORD, "OnInterstitialAdHiddenEvent").size(), 1u);
}

TEST_F(MediationFixture, AnInitialisationThatNeverAnswersLeavesLoadsFailing) {
	Listen(MediationSdk::Interstitial(), "inter");
	bool initialized = false;
	const Engine::Subscription init = MediationSdk::OnSdkInitializedEvent().Subscribe(
	    [&initialized](const SdkConfiguration&) { initialized = true; });

	MediationSdk::Settings().InitializationNeverAnswers = true;
	MediationSdk::InitializeSdk();
	Sdk.StepSeconds(10.0);
	EXPECT_FALSE(initialized);
	EXPECT_FALSE(MediationSdk::IsInitialized());
	MediationSdk::LoadInterstitial("unit-i");
	// The load is accepted even without initialisation and fails when its delay is over, so time
	// has to pass before the error appears.
	Sdk.StepSeconds(1.0);
	EXPECT_EQ(Calls, (std::vector<std::string>{"inter load failed unit-i SDK not initialized"}));
}

TEST_F(MediationFixture, AReadyAdThatExpiresIsDroppedSilentlyAndOnlyAShowFindsOut) {
	Listen(MediationSdk::Interstitial(), "inter");
	MediationSdk::Settings().ReadyAdExpiresAfterSeconds = 2.0;
	InitializeNow();
	MediationSdk::LoadInterstitial("unit-i");
	Sdk.StepSeconds(1.0);
	ASSERT_TRUE(MediationSdk::IsInterstitialReady("unit-i"));
	// If the load answers L seconds after the call, with L between 0 and 1, the ad expires at L +
	// 2. It must therefore still be ready at 2 s and be gone at 3 s.
	Sdk.StepSeconds(1.0);
	EXPECT_TRUE(MediationSdk::IsInterstitialReady("unit-i")) << "not yet";
	Sdk.StepSeconds(1.0);
	EXPECT_FALSE(MediationSdk::IsInterstitialReady("unit-i"));
	MediationSdk::ShowInterstitial("unit-i");
	Sdk.Loop.Step(2);
	EXPECT_EQ(Calls, (std::vector<std::string>{"inter loaded unit-i", "inter display failed Ad not ready"}));
	int expired = 0;
	for (const Engine::Json& entry : Sdks::Common::SdkRecord::ReadAll(MediationSdk::RECORD)) {
		expired += entry.GetString("fault") == "AdExpired" ? 1 : 0;
	}
	// The expiry raises no callback, so the record is the place to find it, and it must be there
	// exactly once.
	EXPECT_EQ(expired, 1);

	// A new load starts a new life: the old expiry does not cut it short.
	Calls.clear();
	MediationSdk::LoadInterstitial("unit-i");
	Sdk.StepSeconds(1.0);
	MediationSdk::ShowInterstitial("unit-i");
	Sdk.StepSeconds(MediationSdk::Settings().ShowSeconds + 0.1);
	// Checks just the two ends, as the revenue line lies between them.
	EXPECT_EQ(Calls.front(), "inter loaded unit-i");
	EXPECT_EQ(Calls.back(), "inter hidden");
}

TEST_F(MediationFixture, ASecondHiddenReportAndARewardAfterIt) {
	const Engine::Subscription reward = MediationSdk::Rewarded().OnAdReceivedRewardEvent.Subscribe(
	    [this](const std::string&, const Reward&, const AdInfo&) { Calls.push_back("rewarded reward"); });
	Listen(MediationSdk::Rewarded(), "rewarded");
	MediationSdk::Settings().SecondHiddenReport = true;
	MediationSdk::Settings().RewardAfterHidden = true;
	MediationSdk::Settings().NetworkName = "N";
	InitializeNow();
	MediationSdk::LoadRewardedAd("unit-r");
	Sdk.StepSeconds(1.0);
	MediationSdk::ShowRewardedAd("unit-r");
	Sdk.StepSeconds(MediationSdk::Settings().ShowSeconds + 0.1);
	// The hidden callback comes twice but the reward once, and after both.
	EXPECT_EQ(Calls, (std::vector<std::string>{"rewarded loaded unit-r", "rewarded revenue N 0.012300",
	                                           "rewarded hidden", "rewarded hidden", "rewarded reward"}));
}
