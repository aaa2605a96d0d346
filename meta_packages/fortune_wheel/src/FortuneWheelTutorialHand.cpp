/*
 * Shows a hand that invites the player to swipe after a release that did not set the wheel
 * spinning. A release starts a delayed routine; a drag or the start of a free spin cancels it and
 * hides the hand.
 */
#include "meta_packages/fortune_wheel/FortuneWheelTutorialHand.h"

#include "meta_packages/fortune_wheel/FortuneWheel.h"

#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::FortuneWheel {
// The pending routine and the subscriptions stay with the original; a copy makes its own in Awake
// and on the next release.
FortuneWheelTutorialHand::FortuneWheelTutorialHand(const FortuneWheelTutorialHand& other)
    : Behaviour(other), m_TutorialHand(other.m_TutorialHand), m_HandTweener(other.m_HandTweener),
      m_Wheel(other.m_Wheel), m_TimeBeforeTutorialAppearance(other.m_TimeBeforeTutorialAppearance) {}

void FortuneWheelTutorialHand::Awake() {
	if (FortuneWheel* const wheel = m_Wheel.Get()) {
		m_MovedSubscription = wheel->OnWheelMovedByPlayer.Subscribe([this] { HideTutorial(); });
		m_FreeWheelingSubscription = wheel->OnWheelFreeWheeling.Subscribe([this] { HideTutorial(); });
		m_ReleasedSubscription = wheel->OnWheelReleasedByPlayer.Subscribe([this] { ShowTutorial(); });
	}
}

void FortuneWheelTutorialHand::ShowTutorial() {
	// Cancels a wait that is still pending, so two releases in a row restart the delay instead of
	// leaving two routines running.
	HideTutorial();
	m_TutorialRoutine = StartRoutine(AppearLater());
}

void FortuneWheelTutorialHand::HideTutorial() {
	StopRoutine(m_TutorialRoutine);
	if (Engine::Image* const hand = m_TutorialHand.Get()) {
		hand->SetEnabled(false);
	}
}

Engine::Routine FortuneWheelTutorialHand::AppearLater() {
	co_await Engine::Wait::Seconds(m_TimeBeforeTutorialAppearance);
	// Resolved after the wait, since the image may be gone by then.
	if (Engine::Image* const hand = m_TutorialHand.Get()) {
		hand->SetEnabled(true);
	}
	if (TweenAnimators::TweenAnimator* const animator = m_HandTweener.Get()) {
		animator->Play();
		Engine::RectTransform::Of(*animator).SetLocalPosition({400.0f, 0.0f, 0.0f});
	}
}

void FortuneWheelTutorialHand::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_TutorialHand);
	map.Remap(m_HandTweener);
	map.Remap(m_Wheel);
}
} // namespace Tarvo::FortuneWheel
