/*
 * Checks when an interstitial comes between a won level and the next start, and that the menu
 * refuses the start gesture only while one is pending or open. Each test wins a level, presses
 * next, then steps frames past the ad delay and counts menu entries in the fixture's Entered list.
 * At 50 frames a second the delay ends between 45 and 55 steps.
 */
#include "SampleGameWorld.h"

#include "mobile_services/ads/AdManager.h"
#include "mobile_services/testing/FakeAds.h"

#include "engine/core/Object.h"

#include <algorithm>

using namespace Quennel::GameTemplate;
using Quennel::GameTemplate::Snippets::Testing::SampleGameWorld;
namespace Ads = Tarvo::MobileToolkit::Ads;
namespace FakeAds = Tarvo::MobileToolkit::Testing;

namespace {
constexpr const char* OVERLAY = "EditorFakeAds_Interstitial";

class SampleGameGate : public SampleGameWorld {
protected:
	// A level won past the first-ad level, its next button pressed.
	void WinAndPressNext(const int32_t level) {
		// Win adds one to this, so the index after the win is level + 1.
		Game->data()->level = level;
		PlayFromMenu();
		Game->Win();
		Screens->RequestAd();
	}
	// Includes the entry made while the fixture was set up, so the count is 1 before any win.
	[[nodiscard]] long MenuEntries() const { return std::count(Entered.begin(), Entered.end(), State::MENU); }
};
} // namespace

TEST_F(SampleGameGate, ADueInterstitialShowsOneDelayAfterTheMenuRefusesTheGestureUntilItClosesThenEntersTheMenuAgain) {
	StartFakeAds();
	WinAndPressNext(3);
	EXPECT_EQ(States->GetState(), State::MENU) << "the menu comes at once";
	EXPECT_EQ(MenuEntries(), 2);
	Tap();
	EXPECT_EQ(States->GetState(), State::MENU) << "refused while the interstitial is pending";
	World.Sdk.Loop.Step(45);
	EXPECT_EQ(FakeAds::FindOverlay(OVERLAY), nullptr) << "not before the delay";
	World.Sdk.Loop.Step(10);
	// Asserted because the close press below needs an overlay to act on.
	ASSERT_NE(FakeAds::FindOverlay(OVERLAY), nullptr);
	Tap();
	EXPECT_EQ(States->GetState(), State::MENU);
	FakeAds::Press(OVERLAY, "CloseButton");
	EXPECT_EQ(MenuEntries(), 3) << "the close enters the menu once more";
	// The win moved index 3 to 4, and 4 % 2 = 0 selects Level_A. The second menu entry must not
	// leave a second level beside it.
	EXPECT_EQ(Levels(), "Level_A") << "one level, the next one (index 4)";
	World.Sdk.Loop.Step();
	Tap();
	EXPECT_EQ(States->GetState(), State::INGAME);
}

TEST_F(SampleGameGate, AnInterstitialThatDoesNotStartLeavesNoLockAndEntersTheMenuOnce) {
	StartFakeAds();
	WinAndPressNext(3);
	// Another show takes the loaded ad meanwhile: the next one is still loading when the delay ends.
	ASSERT_TRUE(Ads::AdManager::ShowAd(Ads::AdType::Interstitial));
	FakeAds::Press(OVERLAY, "CloseButton");
	// 60 frames are 1.2 s, enough for the delay to end, with no new interstitial opened.
	World.Sdk.Loop.Step(60);
	EXPECT_EQ(FakeAds::FindOverlay(OVERLAY), nullptr);
	EXPECT_EQ(MenuEntries(), 3);
	EXPECT_EQ(Log.Count(Engine::LogType::Warning,
	                    "[InterfaceManager] The interstitial did not start; the menu takes input again"),
	          1);
	Tap();
	EXPECT_EQ(States->GetState(), State::INGAME);
	// Three more seconds give the next ad time to load; it must not bring a late third return to
	// the menu.
	World.Sdk.Loop.Step(150);
	EXPECT_EQ(MenuEntries(), 3) << "the handler ran once";
}

TEST_F(SampleGameGate, NoInterstitialIsConsideredWithoutAnAdManagerNorUpToTheFirstAdLevel) {
	// The level after the win: 3 passes the first-ad level 2.
	const struct Case {
		const char* Name;
		bool Ads;
		// The second case goes from 1 to 2, which equals the first-ad level and still shows
		// nothing. The case without ads must run first, since the ad manager stays started for
		// later cases.
		int32_t LevelBeforeTheWin;
	} cases[] = {{"without an ad manager", false, 4}, {"at the first-ad level", true, 1}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		if (c.Ads) {
			StartFakeAds();
		}
		// Both cases share one fixture, so only the difference in entries is compared.
		const long before = MenuEntries();
		WinAndPressNext(c.LevelBeforeTheWin);
		World.Sdk.Loop.Step(100);
		EXPECT_EQ(FakeAds::FindOverlay(OVERLAY), nullptr);
		EXPECT_EQ(MenuEntries() - before, 1);
		EXPECT_FALSE(Screens->m_SecurityOnPlayBeforeInterFinished);
	}
}
