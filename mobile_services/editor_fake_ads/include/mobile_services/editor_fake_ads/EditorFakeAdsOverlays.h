#pragma once

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds {
/// The stand-in overlay templates: a banner strip along the bottom edge, DEFAULT_BANNER_HEIGHT pixels high, and
/// full-screen interstitial and rewarded panels with their "CloseButton" (and "RewardButton"), drawn above the game.
class EditorFakeAdsOverlays {
public:
	/// Registers each of the three templates that no one registered yet.
	static void RegisterMissingTemplates();
};
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds
