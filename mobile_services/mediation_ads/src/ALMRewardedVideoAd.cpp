/*
 * Passes rewarded video requests to the SDK and takes its answers through the shared full-screen
 * subscriptions, plus one of its own for the reward.
 */
#include "mobile_services/mediation_ads/ALMRewardedVideoAd.h"

#include "SdkCallbacks.h"

#include "sdks/ad_mediation/MediationSdk.h"

namespace Tarvo::AppLovinMAX {
using Sdks::AdMediation::MediationSdk;

ALMRewardedVideoAd::ALMRewardedVideoAd(MobileToolkit::Ads::AdManager& manager) : BaseRewardedAd(manager) {
	Detail::SubscribeFullScreen(MediationSdk::Rewarded(), *this, m_Callbacks);
	// The reward is a separate event from the hidden report. One that arrives after the hidden
	// report comes too late: the close has already been reported as unrewarded.
	m_Callbacks.push_back(MediationSdk::Rewarded().OnAdReceivedRewardEvent.Subscribe(
	    [this](const std::string&, const Sdks::AdMediation::Reward&, const Sdks::AdMediation::AdInfo&) {
		    OnRewardSuccess();
	    }));
}

void ALMRewardedVideoAd::ProviderLoad(const std::string_view placementID) {
	MediationSdk::LoadRewardedAd(placementID);
}

void ALMRewardedVideoAd::ProviderShow(const std::string_view placementID) {
	if (MediationSdk::IsRewardedAdReady(placementID)) {
		MediationSdk::ShowRewardedAd(placementID);
		return;
	}
	Detail::RefuseShow(*this, "[AdFlow] Flow error in ad management!");
}
} // namespace Tarvo::AppLovinMAX
