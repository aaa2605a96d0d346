#pragma once

#include "mobile_services/ads/BaseRewardedAd.h"

#include "engine/core/Subscription.h"

#include <vector>

namespace Tarvo::AppLovinMAX {
/// The SDK rewarded video; seen when the SDK reports the impression's revenue, rewarded by its reward callback.
class ALMRewardedVideoAd : public MobileToolkit::Ads::BaseRewardedAd {
public:
	explicit ALMRewardedVideoAd(MobileToolkit::Ads::AdManager& manager);

	void ProviderLoad(std::string_view placementID) override;
	/// An SDK that no longer has the video ready gets no show: logged, then closed as a display failure.
	void ProviderShow(std::string_view placementID) override;

private:
	std::vector<Engine::Subscription> m_Callbacks;
};
} // namespace Tarvo::AppLovinMAX
