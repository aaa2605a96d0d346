/*
 * Passes interstitial load and show requests to the SDK, whose answers come back through the
 * shared full-screen subscriptions made in the constructor.
 */
#include "mobile_services/mediation_ads/ALMInterstitialAd.h"

#include "SdkCallbacks.h"

#include "sdks/ad_mediation/MediationSdk.h"

namespace Tarvo::AppLovinMAX {
using Sdks::AdMediation::MediationSdk;

ALMInterstitialAd::ALMInterstitialAd(MobileToolkit::Ads::AdManager& manager) : BaseInterstitialAd(manager) {
	Detail::SubscribeFullScreen(MediationSdk::Interstitial(), *this, m_Callbacks);
}

void ALMInterstitialAd::ProviderLoad(const std::string_view placementID) {
	MediationSdk::LoadInterstitial(placementID);
}

void ALMInterstitialAd::ProviderShow(const std::string_view placementID) {
	// Readiness is asked again at the moment of showing, because an ad reported as loaded can
	// expire in the SDK before it is used.
	if (MediationSdk::IsInterstitialReady(placementID)) {
		MediationSdk::ShowInterstitial(placementID);
		return;
	}
	Detail::RefuseShow(*this, "Flow error in ad management!");
}
} // namespace Tarvo::AppLovinMAX
