/*
 * Supplies the ad manager with fake units, each newly made and bound to the manager passed in,
 * after making sure that their overlay templates exist.
 */
#include "mobile_services/editor_fake_ads/EditorFakeAdsPlatform.h"

#include "mobile_services/editor_fake_ads/EditorFakeAdsOverlays.h"
#include "mobile_services/editor_fake_ads/EditorFakeBannerAd.h"
#include "mobile_services/editor_fake_ads/EditorFakeInterstitialAd.h"
#include "mobile_services/editor_fake_ads/EditorFakeRewardedAd.h"

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds {
EditorFakeAdsPlatform::EditorFakeAdsPlatform() {
	// This has to come before CreateBanner, because the banner instantiates its template in its
	// constructor.
	EditorFakeAdsOverlays::RegisterMissingTemplates();
}

std::unique_ptr<BaseBannerAd> EditorFakeAdsPlatform::CreateBanner(AdManager& m) {
	return std::make_unique<EditorFakeBannerAd>(m);
}

std::unique_ptr<BaseInterstitialAd> EditorFakeAdsPlatform::CreateInterstitial(AdManager& m) {
	return std::make_unique<EditorFakeInterstitialAd>(m);
}

std::unique_ptr<BaseRewardedAd> EditorFakeAdsPlatform::CreateRewardedVideo(AdManager& m) {
	return std::make_unique<EditorFakeRewardedAd>(m);
}

// The fake units need no preparation, so the routine ends without waiting.
Engine::Routine EditorFakeAdsPlatform::Preinitialize() {
	co_return;
}
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds
