/*
 * Drives one SDK banner from the ad manager's requests and turns the SDK's banner events into unit
 * notifications. The constructor subscribes to the events, the first load request creates the
 * banner, and later show, hide, layout and destroy calls use the placement ID recorded by the
 * latest load request. A load therefore has to come before those calls.
 */
#include "mobile_services/mediation_ads/ALMBannerAd.h"

#include "engine/input/Screen.h"

#include <algorithm>

namespace Tarvo::AppLovinMAX {
using Sdks::AdMediation::AdInfo;
using Sdks::AdMediation::ErrorInfo;
using Sdks::AdMediation::MediationSdk;

// The handlers capture this, so their subscriptions are kept in m_Callbacks, a member of the same
// unit.
ALMBannerAd::ALMBannerAd(MobileToolkit::Ads::AdManager& manager, const Sdks::AdMediation::BannerPosition position,
                         const Engine::Color bgColor)
    : BaseBannerAd(manager), m_Position(position), m_BGColor(bgColor) {
	Sdks::AdMediation::BannerCallbacks& callbacks = MediationSdk::Banner();
	m_Callbacks.push_back(
	    callbacks.OnAdClickedEvent.Subscribe([this](const std::string&, const AdInfo&) { OnClick(); }));
	m_Callbacks.push_back(
	    callbacks.OnAdCollapsedEvent.Subscribe([this](const std::string&, const AdInfo&) { OnHide(); }));
	m_Callbacks.push_back(callbacks.OnAdRevenuePaidEvent.Subscribe([this](const std::string&, const AdInfo& info) {
		// The network is noted before OnShow, so the show is reported under the network that paid
		// for this impression.
		m_NetworkID = info.NetworkName;
		OnShow();
	}));
	m_Callbacks.push_back(
	    callbacks.OnAdLoadedEvent.Subscribe([this](const std::string&, const AdInfo&) { OnLoadSuccess(); }));
	m_Callbacks.push_back(callbacks.OnAdLoadFailedEvent.Subscribe(
	    [this](const std::string&, const ErrorInfo& error) { OnLoadError(error.ToString()); }));
}

void ALMBannerAd::ProviderLoad(const std::string_view placementID) {
	if (!m_BannerCreated) {
		MediationSdk::CreateBanner(placementID, m_Position);
		MediationSdk::SetBannerBackgroundColor(placementID, m_BGColor);
		m_BannerCreated = true;
	}
	m_PlacementID = placementID;
}

void ALMBannerAd::ProviderShow(std::string_view) {
	MediationSdk::ShowBanner(m_PlacementID);
	// Reported here without waiting for the SDK, so the first show can be seen before a network is
	// known; the revenue event reports again.
	OnShow();
}

void ALMBannerAd::ProviderHide() {
	MediationSdk::HideBanner(m_PlacementID);
	OnHide();
}

float ALMBannerAd::GetYMax() {
	const Engine::Rect layout = MediationSdk::GetBannerLayout(m_PlacementID);
	// Also keeps the division below away from a zero width. A 320 x 50 layout on a 1080 x 2640
	// screen gives 50 x 1080 / 320 + 20 = 188.75, under the cap of 198.
	if (!(layout.width > 0.0f)) {
		return DEFAULT_BANNER_HEIGHT;
	}
	const float screenWidth = static_cast<float>(Engine::Screen::width());
	const float screenHeight = static_cast<float>(Engine::Screen::height());
	return std::min(layout.height * screenWidth / layout.width + 20.0f, screenHeight * 0.075f);
}

void ALMBannerAd::Destroy() {
	// Hidden first, while the SDK still has the banner.
	Hide();
	MediationSdk::DestroyBanner(m_PlacementID);
}
} // namespace Tarvo::AppLovinMAX
