/*
 * Follows single ad units through loading, showing, failing and closing, and compares the exact
 * order of events and provider calls. The tests play the provider by calling its reports on the
 * scripted units, and Take returns what has happened since the last Take. That order is the
 * contract checked here: waiters hear of a close before the next load starts, and a repeated
 * report must not start anything twice.
 */
#include "AdWorld.h"

#include "mobile_services/testing/AdEventLog.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::LogType;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;
using namespace Tarvo::MobileToolkit::Ads;
using namespace Tarvo::MobileToolkit::Ads::Testing;

namespace {
// The ad flow's events with the scripted provider's calls in between, in the order they came.
struct AdFlow : testing::Test {
	// Frames of 0.1 s, so the five-second retry delay spans 50 frames.
	AdWorld World{0.1f};
	Engine::Testing::LogCapture Log;
	// The event log calls this to collect pending provider calls; emptying the list keeps a call
	// from being reported twice.
	Tarvo::MobileToolkit::Testing::AdEventLog Events{[] {
		std::vector<std::string> calls;
		for (const std::string& call : ProviderCalls()) {
			calls.push_back("provider " + call);
		}
		ProviderCalls().clear();
		return calls;
	}};

	AdFlow() {
		World.World.WriteAsset("MTAdSettings", ScriptedAdSettings(0, 0));
		World.StartAds();
		// Drops the calls made by the start-up, so that each test begins with an empty list. The
		// first loads stay in flight, and the tests answer them.
		ProviderCalls().clear();
	}
	std::vector<std::string> Take() { return Events.Take(); }
};
} // namespace

TEST_F(AdFlow, AnInterstitialLoadsShowsIsClickedAndClosesInOrder) {
	ScriptedInterstitial& inter = *ScriptedPlatform::s_Interstitial;
	inter.OnLoadSuccess();
	EXPECT_TRUE(AdManager::WillInterstitialBeShown());
	EXPECT_TRUE(AdManager::ShowAd(AdType::Interstitial, "other"));
	inter.OnShow();
	inter.OnClick();
	// The close reloads under the last requested name, so the next ad uses inter-other. The
	// waiters still see "ready yes" because the unit is marked unready only after the event.
	inter.OnHide();
	EXPECT_EQ(Take(), (std::vector<std::string>{
	                      "status Interstitial LoadSuccess",
	                      // The ad loaded under the default id is shown; the events carry the requested name.
	                      "provider show Interstitial inter-default",
	                      "seen Interstitial other none inter count 1",
	                      "status Interstitial Show",
	                      "clicked Interstitial other none",
	                      "status Interstitial Click",
	                      "closed Interstitial",
	                      "status Interstitial Hide",
	                      "after close, ready yes",
	                      "provider load Interstitial inter-other",
	                  }));
	// The reload has started but not reported, so no ad is ready yet.
	EXPECT_FALSE(AdManager::IsAdReady(AdType::Interstitial));
	EXPECT_EQ(MobileToolkitProfile::Instance().AdsInterSeenCount(), 1);
}

TEST_F(AdFlow, AFailedLoadIsRetriedFiveSecondsLaterWithOneRetryPendingAtATime) {
	ScriptedInterstitial& inter = *ScriptedPlatform::s_Interstitial;
	for (int failure = 0; failure < 3; ++failure) {
		SCOPED_TRACE(failure);
		inter.OnLoadError("No fill");
		// The second failure still sends its status, but finds a retry pending and starts no
		// other.
		inter.OnLoadError("No fill");
		EXPECT_EQ(Take(), (std::vector<std::string>{"status Interstitial LoadError", "status Interstitial LoadError"}));
		// 49 frames make 4.9 s, just short of the delay; two more reach 5.1 s, past it even with
		// rounding. The retry clears the pending flag, so the next round can schedule its own.
		World.World.Sdk.Loop.Step(49);
		EXPECT_TRUE(Take().empty());
		World.World.Sdk.Loop.Step(2);
		EXPECT_EQ(Take(), (std::vector<std::string>{"provider load Interstitial inter-default"})) << "one retry";
	}
	// Three rounds of two failures. The parentheses are empty because the unit has no network ID.
	EXPECT_EQ(Log.Count(LogType::Warning, "[AdFlow] Ad Interstitial () error LoadError: No fill"), 6);
	// The last retry has not been answered, so this show is refused and its load request is
	// dropped.
	AdManager::ShowAd(AdType::Interstitial);
	EXPECT_TRUE(Take().empty()) << "a load is in flight already";
}

TEST_F(AdFlow, ARewardedVideoReportsTheRewardEarnedWhileItShowedOnly) {
	ScriptedRewarded& rewarded = *ScriptedPlatform::s_Rewarded;
	const struct Case {
		const char* Name;
		bool RewardBeforeClose;
		bool RewardAfterClose;
		const char* Expected;
	} cases[] = {
	    {"reward before the close", true, false, "after close, rewarded yes"},
	    {"closed without reward", false, false, "after close, rewarded no"},
	    {"a reward after the close is not carried over", false, true, "after close, rewarded no"},
	    {"the next video starts without reward", false, false, "after close, rewarded no"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Answers the load started by the previous round's close; the first round answers the one
		// from the start-up.
		rewarded.OnLoadSuccess();
		ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
		rewarded.OnShow();
		if (c.RewardBeforeClose) {
			rewarded.OnRewardSuccess();
		}
		// Discards the events up to the show, so the next Take holds just the close: closed, hide
		// status, after close and the new load. Index 2 is thus the waiters' result.
		Take();
		rewarded.OnHide();
		const std::vector<std::string> close = Take();
		ASSERT_EQ(close.size(), 4u);
		EXPECT_EQ(close[2], c.Expected);
		if (c.RewardAfterClose) {
			// The flag must stay unset here; the next case would otherwise close with "rewarded
			// yes". That case is also why the warning is expected once.
			rewarded.OnRewardSuccess();
			EXPECT_EQ(
			    Log.Count(LogType::Warning, "[AdFlow] A reward arrived while no rewarded video was showing; dropped"),
			    1);
		}
	}
}

TEST_F(AdFlow, ABannerShownWhileLoadingAppearsOnceLoadedAndOneHiddenBeforeNever) {
	ScriptedBanner& banner = *ScriptedPlatform::s_Banner;
	// The start-up load is unanswered, so the show is refused, but the wish is kept and the load
	// report carries it out.
	EXPECT_FALSE(AdManager::ShowAd(AdType::Banner));
	EXPECT_FALSE(AdManager::IsBannerVisible());
	banner.OnLoadSuccess();
	EXPECT_EQ(Take(), (std::vector<std::string>{"status Banner LoadSuccess", "provider show Banner banner-default"}));
	EXPECT_TRUE(AdManager::IsBannerVisible());
	EXPECT_EQ(AdManager::BannerYMax(), 145.0f);
	EXPECT_FALSE(AdManager::ShowAd(AdType::Banner)) << "already shown";
	AdManager::HideAd(AdType::Banner);
	EXPECT_EQ(Take(), (std::vector<std::string>{"provider hide Banner banner-default"}));
	EXPECT_EQ(AdManager::BannerYMax(), 0.0f);

	// Loading again: a show then a hide before the load leaves nothing to show.
	banner.SetReady(false);
	EXPECT_FALSE(AdManager::ShowAd(AdType::Banner));
	// The banner is not up, so the provider hears nothing; the hide only drops the remembered
	// wish.
	AdManager::HideAd(AdType::Banner);
	banner.OnLoadSuccess();
	EXPECT_EQ(Take(), (std::vector<std::string>{"status Banner LoadSuccess"}));

	// A provider that puts the banner up by itself on load: taken down again at once.
	banner.AutomaticallyShows = true;
	// With no wish to show left, the load report marks the banner as shown and hides it in the
	// same call, which gives the single provider hide.
	banner.OnLoadSuccess();
	EXPECT_EQ(Take(), (std::vector<std::string>{"status Banner LoadSuccess", "provider hide Banner banner-default"}));
	EXPECT_FALSE(AdManager::IsBannerVisible());
}

TEST_F(AdFlow, ADisplayFailureWhileShowingClosesTheAdOnceAndReleasesItsWaiters) {
	ScriptedInterstitial& inter = *ScriptedPlatform::s_Interstitial;
	ScriptedRewarded& rewarded = *ScriptedPlatform::s_Rewarded;
	// Without a show there is nothing to close, so no close event or reload may follow.
	inter.OnShowError("Display failed");
	EXPECT_EQ(Take(), (std::vector<std::string>{"status Interstitial ShowError"})) << "not showing: status only";

	inter.OnLoadSuccess();
	ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
	Take();
	inter.OnShowError("Display failed");
	// The error has already closed the ad and cleared its showing flag, so this report returns
	// early. Otherwise the waiters would be released twice.
	inter.OnHide();
	EXPECT_EQ(Take(), (std::vector<std::string>{"status Interstitial ShowError", "closed Interstitial",
	                                            "status Interstitial Hide", "after close, ready yes",
	                                            "provider load Interstitial inter-default"}))
	    << "the later hidden report is ignored";
	// One error from before the show and one during it.
	EXPECT_EQ(Log.Count(LogType::Warning, "[AdFlow] Ad Interstitial () error ShowError: Display failed"), 2);

	rewarded.OnLoadSuccess();
	ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
	Take();
	// Takes the same path as the interstitial, with a dialog before the close; no reward was
	// reported, so the waiters get "no".
	rewarded.OnShowError("Display failed");
	EXPECT_EQ(Take(), (std::vector<std::string>{"status RewardedVideo ShowError", "closed RewardedVideo",
	                                            "status RewardedVideo Hide", "after close, rewarded no",
	                                            "provider load RewardedVideo rewarded-default"}));
	EXPECT_EQ(AdWorld::Dialogs(), (std::vector<std::string>{"Error while showing video | Please check your internet "
	                                                        "connection and try again | OK"}));
}
