#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Tarvo::TweenAnimators {
class TweenAnimator;
}

namespace Tarvo::FortuneWheel {
class FortuneWheel;

/// A hand that invites a stronger swipe a while after a release too weak to spin, unless the finger comes back first.
class FortuneWheelTutorialHand : public Engine::Behaviour {
public:
	FortuneWheelTutorialHand() = default;
	FortuneWheelTutorialHand(const FortuneWheelTutorialHand& other);
	FortuneWheelTutorialHand& operator=(const FortuneWheelTutorialHand&) = delete;

	/// Shows the hand after m_TimeBeforeTutorialAppearance seconds.
	void ShowTutorial();
	/// Cancels a pending show and hides the hand; its animation is left as it is.
	void HideTutorial();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::Image> m_TutorialHand;
	Engine::Handle<TweenAnimators::TweenAnimator> m_HandTweener;
	Engine::Handle<FortuneWheel> m_Wheel;
	float m_TimeBeforeTutorialAppearance = 2.0f;

protected:
	void Awake() override;

private:
	Engine::Routine AppearLater();

	Engine::RoutineHandle m_TutorialRoutine;
	Engine::Subscription m_MovedSubscription;
	Engine::Subscription m_FreeWheelingSubscription;
	Engine::Subscription m_ReleasedSubscription;
};
} // namespace Tarvo::FortuneWheel
