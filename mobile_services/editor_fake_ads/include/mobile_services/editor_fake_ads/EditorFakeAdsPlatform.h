#pragma once

#include "mobile_services/ads/AdPlatform.h"

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds {
/// An ad platform without any provider, for the desktop and tests: its units load after a fixed delay and show
/// overlays copied from the templates "EditorFakeAds_Banner", "EditorFakeAds_Interstitial" and
/// "EditorFakeAds_Rewarded", whose buttons click, close or reward. Registers the stand-in overlays for the templates
/// the game has not registered itself.
class EditorFakeAdsPlatform : public AdPlatform {
public:
	static constexpr const char* TypeName = "Tarvo.MobileToolkit.Ads.EditorFakeAds.EditorFakeAdsPlatform";

	EditorFakeAdsPlatform();

	void SetConsent(bool) override {}
	void _Initialize() override {}
	Engine::Routine _InitializeRoutine() override { return {}; }
	[[nodiscard]] bool _HasPreinitialization() const override { return false; }
	[[nodiscard]] bool _AsynchronousInitialization() const override { return false; }
	void PostInitialization() override {}
	[[nodiscard]] std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& m) override;
	[[nodiscard]] std::unique_ptr<BaseInterstitialAd> CreateInterstitial(AdManager& m) override;
	[[nodiscard]] std::unique_ptr<BaseRewardedAd> CreateRewardedVideo(AdManager& m) override;
	/// Ends at once: the platform has no pre-initialisation.
	Engine::Routine Preinitialize() override;
};
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds
