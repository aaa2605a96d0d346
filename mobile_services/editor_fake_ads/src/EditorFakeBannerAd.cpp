/*
 * Fakes a banner with a single overlay, made hidden in the constructor and then switched on and
 * off, so repeated shows reuse the same object. Loading is a one-second wait that ends in success.
 * Show and hide report their events even when there is no overlay.
 */
#include "mobile_services/editor_fake_ads/EditorFakeBannerAd.h"

#include "Overlay.h"

#include "mobile_services/ads/AdManager.h"

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds {
EditorFakeBannerAd::EditorFakeBannerAd(AdManager& manager) : BaseBannerAd(manager) {
	if (Engine::SceneObject* overlay = Detail::MakeOverlay(OVERLAY_RESOURCE_PATH)) {
		overlay->SetActive(false);
		Detail::OnButton(*overlay, "", Detail::WhileAlive(m_Manager, [this] { OnClick(); }));
		m_FakeBanner = Engine::Handle<Engine::SceneObject>(overlay);
	}
}

void EditorFakeBannerAd::ProviderLoad(std::string_view) {
	StartOnManager(LoadAfterDelay());
}

Engine::Routine EditorFakeBannerAd::LoadAfterDelay() {
	co_await Engine::Wait::Seconds(1.0f);
	OnLoadSuccess();
}

void EditorFakeBannerAd::ProviderShow(std::string_view) {
	// The handle is resolved on each use, since the overlay may be gone by then.
	if (Engine::SceneObject* overlay = m_FakeBanner.Get()) {
		overlay->SetActive(true);
	}
	OnShow();
}

void EditorFakeBannerAd::ProviderHide() {
	if (Engine::SceneObject* overlay = m_FakeBanner.Get()) {
		overlay->SetActive(false);
	}
	OnHide();
}
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds
