#include "mobile_services/ads/BaseInterstitialAd.h"

#include "foundations/core/Debug.h"

namespace Tarvo::MobileToolkit::Ads {
Engine::Event<BaseInterstitialAd>& BaseInterstitialAd::OnAfterClose() {
	static Engine::Event<BaseInterstitialAd> event;
	return event;
}

BaseInterstitialAd::BaseInterstitialAd(AdManager& manager) : BaseAd(manager, AdType::Interstitial) {}

void BaseInterstitialAd::_Load(const std::string_view placementID) {
	LoadUnlessReady(placementID);
}

bool BaseInterstitialAd::_Show(const std::string_view placementID) {
	return ShowWhenReady(placementID, m_IsShowing);
}

void BaseInterstitialAd::_Hide() {
	Debug::LogWarning("[AdFlow] Interstitials cannot be manually hidden");
}

void BaseInterstitialAd::OnShowError(const std::string_view error) {
	BaseAd::OnShowError(error);
	if (m_IsShowing) {
		OnHide();
	}
}

void BaseInterstitialAd::OnHide() {
	// A second close report, or one for an ad that never showed, would reset the pacing and release waiters twice.
	if (!m_IsShowing) {
		return;
	}
	BaseAd::OnHide();
	m_IsShowing = false;
	OnAfterClose().Raise();
	SetReady(false);
	Load(m_PlacementName);
}
} // namespace Tarvo::MobileToolkit::Ads
