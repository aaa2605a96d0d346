#pragma once

#include "mobile_services/ads/BaseBannerAd.h"

#include "sdks/ad_mediation/MediationSdk.h"

#include "engine/core/Subscription.h"
#include "engine/math/Color.h"

#include <vector>

namespace Tarvo::AppLovinMAX {
/// The SDK banner: created at the first load request and then kept, loading and refreshing by itself; every paid
/// impression counts as a show.
class ALMBannerAd : public MobileToolkit::Ads::BaseBannerAd {
public:
	ALMBannerAd(MobileToolkit::Ads::AdManager& manager, Sdks::AdMediation::BannerPosition position,
	            Engine::Color bgColor);

	[[nodiscard]] bool _PlatformAutomaticallyShowsOnLoad() const override { return false; }
	void ProviderLoad(std::string_view placementID) override;
	void ProviderShow(std::string_view placementID) override;
	void ProviderHide() override;
	/// The banner's height scaled to the screen's width plus 20 pixels, at most 7.5 % of the screen's height;
	/// 145 while the SDK has no layout for it.
	[[nodiscard]] float GetYMax() override;
	void Destroy() override;

private:
	Sdks::AdMediation::BannerPosition m_Position;
	Engine::Color m_BGColor;
	bool m_BannerCreated = false;
	std::vector<Engine::Subscription> m_Callbacks;
};
} // namespace Tarvo::AppLovinMAX
