/*
 * Tracks whether a banner is up and whether one is wanted. A show before the load is refused but
 * remembered in m_ShowOnLoad, and the load report then shows the banner or, if the platform has
 * already put it up, keeps it or takes it down.
 */
#include "mobile_services/ads/BaseBannerAd.h"

namespace Tarvo::MobileToolkit::Ads {
BaseBannerAd::BaseBannerAd(AdManager& manager) : BaseAd(manager, AdType::Banner) {}

void BaseBannerAd::_Load(const std::string_view placementID) {
	LoadUnlessReady(placementID);
}

bool BaseBannerAd::_Show(const std::string_view placementID) {
	if (m_Shown) {
		return false;
	}
	if (!Ready()) {
		m_ShowOnLoad = true;
		return false;
	}
	m_Shown = true;
	ProviderShow(placementID);
	return true;
}

void BaseBannerAd::_Hide() {
	if (m_Shown) {
		ProviderHide();
		m_Shown = false;
	}
	m_ShowOnLoad = false;
}

void BaseBannerAd::OnLoadSuccess() {
	BaseAd::OnLoadSuccess();
	if (_PlatformAutomaticallyShowsOnLoad()) {
		// Marked first, because _Hide calls the provider for a banner marked as shown and would
		// otherwise leave it up.
		m_Shown = true;
		if (m_ShowOnLoad) {
			OnShow();
		} else {
			_Hide();
		}
	} else if (m_ShowOnLoad) {
		_Show(m_PlacementID);
	}
}

Engine::Routine BaseBannerAd::ShowOnLoadBehaviour() {
	co_await Engine::Wait::EndOfFrame();
	if (m_ShowOnLoad) {
		_Show(m_PlacementID);
	} else {
		_Hide();
	}
}
} // namespace Tarvo::MobileToolkit::Ads
