#pragma once

#include "mobile_services/ads/BaseInterstitialAd.h"

#include "engine/core/Subscription.h"

#include <vector>

namespace Tarvo::AppLovinMAX {
/// The SDK interstitial; seen when the SDK reports the impression's revenue.
class ALMInterstitialAd : public MobileToolkit::Ads::BaseInterstitialAd {
public:
	explicit ALMInterstitialAd(MobileToolkit::Ads::AdManager& manager);

	void ProviderLoad(std::string_view placementID) override;
	/// An SDK that no longer has the ad ready gets no show: logged, then closed as a display failure.
	void ProviderShow(std::string_view placementID) override;

private:
	std::vector<Engine::Subscription> m_Callbacks;
};
} // namespace Tarvo::AppLovinMAX
