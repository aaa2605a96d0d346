/*
 * Fakes a rewarded video whose overlay can be left in two ways: the close button only hides it,
 * while the reward button also grants the reward. Both paths destroy the overlay first and then
 * report the hide through a routine started on the manager.
 */
#include "mobile_services/editor_fake_ads/EditorFakeRewardedAd.h"

#include "Overlay.h"

#include "mobile_services/ads/AdManager.h"

namespace Tarvo::MobileToolkit::Ads::EditorFakeAds {
void EditorFakeRewardedAd::ProviderLoad(std::string_view) {
	StartOnManager(LoadAfterDelay());
}

Engine::Routine EditorFakeRewardedAd::LoadAfterDelay() {
	co_await Engine::Wait::Seconds(2.0f);
	if (AdManager::FakeRewardedVideosAvailable()) {
		OnLoadSuccess();
	} else {
		OnLoadError("[AdFlow] Fake Ads - No Rewarded Video Available");
	}
}

void EditorFakeRewardedAd::ProviderShow(std::string_view) {
	if (Engine::SceneObject* overlay = Detail::MakeOverlay(OVERLAY_RESOURCE_PATH)) {
		Detail::OnButton(*overlay, "", Detail::WhileAlive(m_Manager, [this] { OnClick(); }));
		Detail::OnButton(*overlay, "CloseButton", Detail::WhileAlive(m_Manager, [this] { Close(); }));
		Detail::OnButton(*overlay, "RewardButton", Detail::WhileAlive(m_Manager, [this] { DoReward(); }));
		m_FakeRewarded = Engine::Handle<Engine::SceneObject>(overlay);
	}
	OnShow();
}

void EditorFakeRewardedAd::HideFakeObject() {
	Engine::Object::Destroy(m_FakeRewarded.Get());
}

void EditorFakeRewardedAd::Close() {
	HideFakeObject();
	StartOnManager(AddDelay(0.0f, [this] { OnHide(); }));
}

void EditorFakeRewardedAd::DoReward() {
	HideFakeObject();
	StartOnManager(AddDelay(0.0f, [this] {
		// The flag must be set before OnHide, which is when listeners learn whether the reward was
		// earned.
		m_ShouldReward = true;
		OnHide();
	}));
}

// The callback is taken by value so that the suspended routine holds its own copy.
Engine::Routine EditorFakeRewardedAd::AddDelay(const float delay, const std::function<void()> callback) {
	// A delay of zero skips the wait altogether, so the close events arrive within the button
	// press.
	if (delay > 0.0f) {
		co_await Engine::Wait::Seconds(delay);
	}
	callback();
}
} // namespace Tarvo::MobileToolkit::Ads::EditorFakeAds
