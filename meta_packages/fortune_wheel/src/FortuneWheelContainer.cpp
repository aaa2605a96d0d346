/*
 * Switches the wheel screen between choosing a spin and spinning. ActivateWheel hides the spin
 * buttons, title and close button and then starts the wheel; when the wheel raises OnWheelStopped,
 * DisableWheel brings them back and shuts the wheel down. Which spin button returns depends on the
 * counts held by the ticket manager, which are read here but not changed.
 */
#include "meta_packages/fortune_wheel/FortuneWheelContainer.h"

#include "meta_packages/fortune_wheel/FortuneWheel.h"
#include "meta_packages/fortune_wheel/TicketManager.h"

#include "toolkit/tween_animators/TweenAnimator.h"

#include "engine/core/CloneMap.h"

namespace Tarvo::FortuneWheel {
namespace {
void SetActive(const Engine::Handle<Engine::SceneObject>& object, const bool active) {
	if (Engine::SceneObject* const target = object.Get()) {
		target->SetActive(active);
	}
}

void Play(const Engine::Handle<TweenAnimators::TweenAnimator>& animator) {
	if (TweenAnimators::TweenAnimator* const target = animator.Get()) {
		target->Play();
	}
}
} // namespace

// The stop subscription is left out: its handler captures the original's this, so a copy has to
// subscribe for itself in Awake.
FortuneWheelContainer::FortuneWheelContainer(const FortuneWheelContainer& other)
    : Behaviour(other), m_StartTweener(other.m_StartTweener), m_StopTweener(other.m_StopTweener),
      m_FreeButton(other.m_FreeButton), m_RewardedButton(other.m_RewardedButton), m_NoSpinButton(other.m_NoSpinButton),
      m_Title(other.m_Title), m_CloseButton(other.m_CloseButton), m_FortuneWheel(other.m_FortuneWheel),
      m_TicketManager(other.m_TicketManager) {}

void FortuneWheelContainer::Awake() {
	if (FortuneWheel* const wheel = m_FortuneWheel.Get()) {
		m_StoppedSubscription = wheel->OnWheelStopped.Subscribe([this] { DisableWheel(); });
	}
	EnableCorrectSpinButton();
}

void FortuneWheelContainer::DisableButtons() {
	SetActive(m_FreeButton, false);
	SetActive(m_RewardedButton, false);
	SetActive(m_NoSpinButton, false);
}

// Hides all three buttons first, so at most one ends up shown. Free spins win over rewarded ones,
// the same order in which tickets are spent, and a missing ticket manager counts as no spins left.
void FortuneWheelContainer::EnableCorrectSpinButton() {
	DisableButtons();
	const TicketManager* const tickets = m_TicketManager.Get();
	if (tickets != nullptr && tickets->FreeSpins() > 0) {
		SetActive(m_FreeButton, true);
	} else if (tickets != nullptr && tickets->RewardedSpins() > 0) {
		SetActive(m_RewardedButton, true);
	} else {
		SetActive(m_NoSpinButton, true);
	}
}

// No ticket is taken here; the ticket manager takes one when the wheel announces its activation.
void FortuneWheelContainer::ActivateWheel() {
	Play(m_StartTweener);
	DisableButtons();
	SetActive(m_Title, false);
	SetActive(m_CloseButton, false);
	if (FortuneWheel* const wheel = m_FortuneWheel.Get()) {
		wheel->ActivateWheel();
	}
}

void FortuneWheelContainer::DisableWheel() {
	Play(m_StopTweener);
	EnableCorrectSpinButton();
	SetActive(m_Title, true);
	SetActive(m_CloseButton, true);
	if (FortuneWheel* const wheel = m_FortuneWheel.Get()) {
		wheel->DisableWheel();
	}
}

void FortuneWheelContainer::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_StartTweener);
	map.Remap(m_StopTweener);
	map.Remap(m_FreeButton);
	map.Remap(m_RewardedButton);
	map.Remap(m_NoSpinButton);
	map.Remap(m_Title);
	map.Remap(m_CloseButton);
	map.Remap(m_FortuneWheel);
	map.Remap(m_TicketManager);
}
} // namespace Tarvo::FortuneWheel
