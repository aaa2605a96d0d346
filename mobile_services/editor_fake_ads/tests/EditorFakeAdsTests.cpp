/*
 * Runs the fake ads through the ad manager and checks the order and timing of the events that come
 * out. The world advances in frames of 0.1 s, so delays are counted in steps: ten for the banner's
 * load and twenty for a full-screen one. Events gathers what the manager reports, and Take is
 * compared with the complete list expected since the last call. Presses go through the overlays'
 * own buttons, which covers the handlers as well as the units.
 */
#include "mobile_services/testing/FakeAds.h"

#include "mobile_services/testing/AdEventLog.h"
#include "mobile_services/toolkit_manager/MobileToolkitProfile.h"

#include "engine/core/SceneManager.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::LogType;
using Tarvo::MobileToolkit::Common::MobileToolkitProfile;
using namespace Tarvo::MobileToolkit::Ads;
using namespace Tarvo::MobileToolkit::Testing;

namespace {
// Events is declared after World, so it is destroyed before the world it listens to.
struct FakeAds : testing::Test {
	Tarvo::MobileToolkit::Testing::ToolkitTestWorld World{0.1f};
	Engine::Testing::LogCapture Log;
	Tarvo::MobileToolkit::Testing::AdEventLog Events;

	void Start(const std::string& settings = FakeAdSettings()) {
		StartFakeAds(World, settings);
		// Twenty-one frames are 2.1 s, one frame more than the full-screen units need to load.
		World.Sdk.Loop.Step(21);
	}
};
} // namespace

TEST_F(FakeAds, TheBannerShowsOneSecondAfterInitialisationAndTheFullScreenUnitsLoadAfterTwo) {
	StartFakeAds(World, FakeAdSettings());
	// The overlay is there before the first step because the banner makes it, hidden, in its
	// constructor.
	ASSERT_NE(FindOverlay("EditorFakeAds_Banner"), nullptr);
	EXPECT_FALSE(FindOverlay("EditorFakeAds_Banner")->activeSelf());
	// Nine frames reach 0.9 s, just short of the banner's one-second load; the tenth completes it.
	World.Sdk.Loop.Step(9);
	EXPECT_TRUE(Events.Take().empty());
	World.Sdk.Loop.Step(1);
	// The banner is shown in the same frame in which it loads, with no call from the test.
	EXPECT_EQ(Events.Take(),
	          (std::vector<std::string>{"status Banner LoadSuccess", "seen Banner default none inter count 0",
	                                    "status Banner Show"}));
	EXPECT_TRUE(FindOverlay("EditorFakeAds_Banner")->activeSelf());
	EXPECT_TRUE(AdManager::IsBannerVisible());
	EXPECT_FALSE(AdManager::IsAdReady(AdType::Interstitial));
	World.Sdk.Loop.Step(10);
	EXPECT_EQ(Events.Take(),
	          (std::vector<std::string>{"status Interstitial LoadSuccess", "status RewardedVideo LoadSuccess"}));

	// The banner's button is on the child strip; its root has none.
	Press("EditorFakeAds_Banner", "Banner");
	AdManager::HideAd(AdType::Banner);
	EXPECT_EQ(Events.Take(), (std::vector<std::string>{"clicked Banner default none", "status Banner Click",
	                                                   "closed Banner", "status Banner Hide"}));
	// Hiding only deactivates the overlay, so it can still be found, unlike a closed full-screen
	// one.
	EXPECT_FALSE(FindOverlay("EditorFakeAds_Banner")->activeSelf());
}

TEST_F(FakeAds, AnInterstitialIsClickedOnItsRootAndClosedWithItsCloseButton) {
	Start();
	Events.Clear();
	ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
	Press("EditorFakeAds_Interstitial");
	EXPECT_EQ(Events.Take(),
	          (std::vector<std::string>{"seen Interstitial default none inter count 1", "status Interstitial Show",
	                                    "clicked Interstitial default none", "status Interstitial Click"}));
	EXPECT_NE(FindOverlay("EditorFakeAds_Interstitial"), nullptr) << "a click keeps the overlay";

	Press("EditorFakeAds_Interstitial", "CloseButton");
	// The unit still reads as ready while the close is being reported; a frame later it no longer
	// does.
	EXPECT_EQ(Events.Take(),
	          (std::vector<std::string>{"closed Interstitial", "status Interstitial Hide", "after close, ready yes"}));
	EXPECT_EQ(MobileToolkitProfile::Instance().AdsInterSeenCount(), 1);
	World.Sdk.Loop.Step(1);
	EXPECT_EQ(FindOverlay("EditorFakeAds_Interstitial"), nullptr);
	EXPECT_FALSE(AdManager::IsAdReady(AdType::Interstitial));
	// With the frame stepped above this makes 19 frames, or 1.9 s, since the close. The two after
	// it pass the 2 s that the next load takes, which shows that the close itself started that
	// load.
	World.Sdk.Loop.Step(18);
	EXPECT_FALSE(AdManager::IsAdReady(AdType::Interstitial)) << "1.9 s after the close";
	World.Sdk.Loop.Step(2);
	EXPECT_TRUE(AdManager::IsAdReady(AdType::Interstitial));
}

TEST_F(FakeAds, ARewardedVideoClosedWithTheRewardButtonRewardsAndWithTheCloseButtonDoesNot) {
	Start();
	Events.Clear();
	// The reward case runs first, so the close case also proves that an earlier reward does not
	// carry over to the next video.
	const struct Case {
		const char* Button;
		const char* AfterClose;
	} cases[] = {{"RewardButton", "after close, rewarded yes"}, {"CloseButton", "after close, rewarded no"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Button);
		ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo, "shop"));
		Press("EditorFakeAds_Rewarded", c.Button);
		// The interstitial count stays at 0: rewarded videos are counted separately.
		EXPECT_EQ(Events.Take(),
		          (std::vector<std::string>{"seen RewardedVideo shop none inter count 0", "status RewardedVideo Show",
		                                    "closed RewardedVideo", "status RewardedVideo Hide", c.AfterClose}))
		    << "the close runs inside the click";
		// Gives the next video its 2 s to load, then discards the load's events so that the next
		// case starts with an empty log.
		World.Sdk.Loop.Step(21);
		Events.Clear();
	}
	// Both views count as seen, whether or not they were rewarded.
	EXPECT_EQ(MobileToolkitProfile::Instance().AdsRewardedSeenCount(), 2);
}

TEST_F(FakeAds, FullScreenOverlaysAreKeptAcrossSceneLoadsLikeTheBanner) {
	Start();
	ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
	Engine::SceneManager::RegisterScene("Next", [] {});
	Engine::SceneManager::LoadScene("Next");
	// The steps let the requested scene become the active one before the overlays are looked up.
	World.Sdk.Loop.Step(2);
	ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "Next");
	EXPECT_NE(FindOverlay("EditorFakeAds_Banner"), nullptr);
	ASSERT_NE(FindOverlay("EditorFakeAds_Interstitial"), nullptr);
	Events.Clear();
	// The kept overlay must still work as well as exist: its close handler has to reach the unit
	// after the scene change.
	Press("EditorFakeAds_Interstitial", "CloseButton");
	EXPECT_EQ(Events.Take(),
	          (std::vector<std::string>{"closed Interstitial", "status Interstitial Hide", "after close, ready yes"}));
}

TEST_F(FakeAds, UnavailableRewardedVideosFailToLoadAboutEverySevenSeconds) {
	// The second argument makes rewarded videos unavailable, while interstitials stay available.
	StartFakeAds(World, FakeAdSettings(true, false));
	std::vector<int> failedFrames;
	const Engine::Subscription token =
	    AdManager::OnAdStatusChanged().Subscribe([&](const AdType type, const AdStatus status) {
		    if (type == AdType::RewardedVideo && status == AdStatus::LoadError) {
			    failedFrames.push_back(World.Sdk.Loop.Frame());
		    }
	    });
	// Failures fall at about 2, 9 and 16 s; a fourth would come at about 23 s, after the run has
	// ended.
	World.Sdk.StepSeconds(22.0);
	// 2 s of loading, then 5 s before the next load: frames of 0.1 s.
	ASSERT_EQ(failedFrames.size(), 3u);
	// Seven seconds are 70 frames of 0.1 s, with one frame allowed for rounding in the summed
	// waits.
	EXPECT_NEAR(failedFrames[1] - failedFrames[0], 70, 1);
	EXPECT_NEAR(failedFrames[2] - failedFrames[1], 70, 1);
	EXPECT_FALSE(AdManager::IsAdReady(AdType::RewardedVideo));
	EXPECT_EQ(
	    Log.Count(LogType::Warning,
	              "[AdFlow] Ad RewardedVideo () error LoadError: [AdFlow] Fake Ads - No Rewarded Video Available"),
	    3);
}
