/*
 * Switches a rewarded-ad button between its claimable and unavailable looks. Awake subscribes to
 * the ad button's status event, each status change passes through ChangeButtonAspect, and
 * OnDestroy removes the listener through the id kept in m_StatusListener.
 */
#include "game/brenk/RewardedButtonLooks.h"

#include "AuthoredLinks.h"
#include "ScreenHelpers.h"

namespace Mirrowick::Brenk {
void RewardedButtonLooks::ReadLooks(const Engine::Json& json, RewardedButtonLooks& looks) {
	using namespace AuthoredLinks;
	Link(json, "m_ClaimAds", looks, looks.m_ClaimAds);
	Link(json, "m_NoClaimAds", looks, looks.m_NoClaimAds);
	Link(json, "m_RewardedAdButton", looks, looks.m_RewardedAdButton);
	Link(json, "m_Loading", looks, looks.m_Loading);
}

// The listener id is deliberately left out: it belongs to the source's own subscription, and a
// copy gets one when its own Awake runs.
RewardedButtonLooks::RewardedButtonLooks(const RewardedButtonLooks& other)
    : Engine::Behaviour(other), m_ClaimAds(other.m_ClaimAds), m_NoClaimAds(other.m_NoClaimAds),
      m_RewardedAdButton(other.m_RewardedAdButton), m_Loading(other.m_Loading) {}

void RewardedButtonLooks::Awake() {
	if (Tarvo::Widgets::RewardedAdButton* const button = m_RewardedAdButton.Get()) {
		m_StatusListener = button->OnRewardedAdStatusChanged.AddListener(
		    [this](const bool available) { ChangeButtonAspect(available); });
	}
}

void RewardedButtonLooks::OnDestroy() {
	if (Tarvo::Widgets::RewardedAdButton* const button = m_RewardedAdButton.Get()) {
		button->OnRewardedAdStatusChanged.RemoveListener(m_StatusListener);
	}
}

void RewardedButtonLooks::ActiveClaimAdsButton(const bool active) {
	ScreenHelpers::SetActive(m_ClaimAds, active);
	ScreenHelpers::SetActive(m_NoClaimAds, !active);
	// The parent's state is tested rather than this object's own; only a root object falls back to
	// itself. Under an inactive parent the two looks are still switched, but the loading animation
	// is left alone.
	const Engine::Transform* const parent = transform().parent();
	const bool parentActive =
	    parent != nullptr ? parent->sceneObject().activeInHierarchy() : sceneObject().activeInHierarchy();
	Tarvo::TweenAnimators::TweenAnimator* const loading = m_Loading.Get();
	if (!parentActive || loading == nullptr) {
		return;
	}
	if (active) {
		loading->Stop();
	} else {
		loading->Play();
	}
}
} // namespace Mirrowick::Brenk
