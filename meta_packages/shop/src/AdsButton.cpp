/*
 * Switches a rewarded-ad button between two looks whenever the ad button reports a status change,
 * listening from Awake until OnDestroy. Awake itself sets no look.
 */
#include "meta_packages/shop/AdsButton.h"

#include "engine/core/Transform.h"

namespace Tarvo::Shop {
void AdsButton::Awake() {
	if (Widgets::RewardedAdButton* const ad = m_RewardedAdButton.Get()) {
		m_Availability = ad->OnRewardedAdStatusChanged.AddListener([this](const bool a) { ChangeButtonAspect(a); });
	}
}

void AdsButton::OnDestroy() {
	// The listener captures this, so it must not outlive the component.
	if (Widgets::RewardedAdButton* const ad = m_RewardedAdButton.Get(); ad != nullptr && m_Availability) {
		ad->OnRewardedAdStatusChanged.RemoveListener(*m_Availability);
	}
	m_Availability.reset();
}

void AdsButton::ChangeButtonAspect(const bool available) {
	EnableClaimAdsButton(available);
	const Engine::Transform* const parent = transform().parent();
	TweenAnimators::TweenAnimator* const loading = m_Loading.Get();
	// The two objects are already switched here; only the animation is skipped. An object without
	// a parent is treated like one under an inactive parent.
	if (parent == nullptr || !parent->sceneObject().activeInHierarchy() || loading == nullptr) {
		return;
	}
	if (available) {
		loading->Stop();
	} else {
		loading->Play();
	}
}

void AdsButton::EnableClaimAdsButton(const bool available) {
	if (Engine::SceneObject* const claim = m_ClaimAds.Get()) {
		claim->SetActive(available);
	}
	if (Engine::SceneObject* const wait = m_NoClaimAds.Get()) {
		wait->SetActive(!available);
	}
}
} // namespace Tarvo::Shop
