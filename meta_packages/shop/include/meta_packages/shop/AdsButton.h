#pragma once

#include "toolkit/tween_animators/TweenAnimator.h"
#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <optional>

namespace Tarvo::Shop {
/// The look of a rewarded-ad button: the claim look while an ad is available, else a waiting animation.
class AdsButton : public Engine::Behaviour {
public:
	Engine::Handle<Engine::SceneObject> m_ClaimAds;
	Engine::Handle<Engine::SceneObject> m_NoClaimAds;
	Engine::Handle<Widgets::RewardedAdButton> m_RewardedAdButton;
	Engine::Handle<TweenAnimators::TweenAnimator> m_Loading;

	/// The claim look when available; the waiting animation stops or plays only while the parent is active.
	void ChangeButtonAspect(bool available);

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	void EnableClaimAdsButton(bool available);

	std::optional<Engine::UIEvent<bool>::ListenerId> m_Availability;
};
} // namespace Tarvo::Shop
