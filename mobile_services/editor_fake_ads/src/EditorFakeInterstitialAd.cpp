/*
 * Fakes an interstitial with a new overlay for each show, which the close button destroys before
 * the hide is reported. A press anywhere else on the panel counts as a click and leaves it open.
 */
#include "mobile_services/editor_fake_ads/EditorFakeInterstitialAd.h"

#include "Overlay.h"

#include "mobile_services/ads/AdManager.h"

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds {
void EditorFakeInterstitialAd::ProviderLoad(std::string_view) {
	StartOnManager(LoadAfterDelay());
}

Engine::Routine EditorFakeInterstitialAd::LoadAfterDelay() {
	co_await Engine::Wait::Seconds(2.0f);
	// Availability is read after the wait, so a switch changed during the two seconds still
	// decides this load.
	if (AdManager::FakeInterstitialsAvailable()) {
		OnLoadSuccess();
	} else {
		OnLoadError("[AdFlow] Fake Ads - No Interstitials Available");
	}
}

void EditorFakeInterstitialAd::ProviderShow(std::string_view) {
	if (Engine::SceneObject* overlay = Detail::MakeOverlay(OVERLAY_RESOURCE_PATH)) {
		Detail::OnButton(*overlay, "", Detail::WhileAlive(m_Manager, [this] { OnClick(); }));
		Detail::OnButton(*overlay, "CloseButton", Detail::WhileAlive(m_Manager, [this] { HideFakeObject(); }));
		m_FakeInterstitial = Engine::Handle<Engine::SceneObject>(overlay);
	}
	OnShow();
}

void EditorFakeInterstitialAd::HideFakeObject() {
	Engine::Object::Destroy(m_FakeInterstitial.Get());
	OnHide();
}
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds
