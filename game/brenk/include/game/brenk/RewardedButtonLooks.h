#pragma once

#include "toolkit/tween_animators/TweenAnimator.h"
#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"

namespace Mirrowick::Brenk {
/// The two looks of a rewarded-ad button (ad ready or not) and its waiting animation, switched by the button's
/// status from its creation to its destruction. Base of the win screen's and the lose screen's ad buttons.
class RewardedButtonLooks : public Engine::Behaviour {
public:
	/// The same as ActiveClaimAdsButton.
	void ChangeButtonAspect(bool isAvailable) { ActiveClaimAdsButton(isAvailable); }
	/// The ready look exactly when active; then, only while the parent object is active in the scene, the waiting
	/// animation stops (active) or plays (not active).
	void ActiveClaimAdsButton(bool active);

	Engine::Handle<Engine::SceneObject> m_ClaimAds;
	Engine::Handle<Engine::SceneObject> m_NoClaimAds;
	Engine::Handle<Tarvo::Widgets::RewardedAdButton> m_RewardedAdButton;
	Engine::Handle<Tarvo::TweenAnimators::TweenAnimator> m_Loading;

protected:
	RewardedButtonLooks() = default;
	RewardedButtonLooks(const RewardedButtonLooks& other);
	RewardedButtonLooks& operator=(const RewardedButtonLooks&) = delete;

	/// Authored: "m_ClaimAds", "m_NoClaimAds", "m_RewardedAdButton" and "m_Loading", paths below this object.
	static void ReadLooks(const Engine::Json& json, RewardedButtonLooks& looks);

	/// Listens to the button's status; nothing without a button.
	void Awake() override;
	void OnDestroy() override;

private:
	Tarvo::Widgets::RewardedAdEvent::ListenerId m_StatusListener = 0;
};
} // namespace Mirrowick::Brenk
