#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subscription.h"

#include <memory>

namespace Tarvo::TweenAnimators {
class TweenAnimator;
}

namespace Tarvo::FortuneWheel {
class FortuneWheel;
class TicketManager;

/// Switches the screen between choosing (title, close button and the one spin button the tickets allow) and
/// spinning (the wheel activated, everything else hidden).
class FortuneWheelContainer : public Engine::Behaviour {
public:
	FortuneWheelContainer() = default;
	FortuneWheelContainer(const FortuneWheelContainer& other);
	FortuneWheelContainer& operator=(const FortuneWheelContainer&) = delete;

	/// Hides the choice and activates the wheel; it does not look at the tickets.
	void ActivateWheel();
	/// Back to choosing, the wheel deactivated; runs when the wheel has paid.
	void DisableWheel();
	void DisableButtons();
	/// Shows the free-spin button while free spins are left, else the rewarded one while those are, else no-spin.
	void EnableCorrectSpinButton();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<TweenAnimators::TweenAnimator> m_StartTweener;
	Engine::Handle<TweenAnimators::TweenAnimator> m_StopTweener;
	Engine::Handle<Engine::SceneObject> m_FreeButton;
	Engine::Handle<Engine::SceneObject> m_RewardedButton;
	Engine::Handle<Engine::SceneObject> m_NoSpinButton;
	Engine::Handle<Engine::SceneObject> m_Title;
	Engine::Handle<Engine::SceneObject> m_CloseButton;
	Engine::Handle<FortuneWheel> m_FortuneWheel;
	Engine::Handle<TicketManager> m_TicketManager;

protected:
	void Awake() override;

private:
	Engine::Subscription m_StoppedSubscription;
};
} // namespace Tarvo::FortuneWheel
