/*
 * Passes drag and release input on to its own events, but only while a level is being played. The
 * state manager's changes drive it: INGAME subscribes to the shared controls, and WIN or LOSE
 * drops those subscriptions again.
 */
#include "game/brenk/CharacterController.h"

#include "game_template/core/StateManager.h"

#include "toolkit/controls/SimpleGameControls.h"

namespace Mirrowick::Brenk {
using Quennel::GameTemplate::State;
using Quennel::GameTemplate::StateManager;
using Tarvo::Controls::SimpleGameControls;

void CharacterController::Awake() {
	if (StateManager* states = StateManager::Instance()) {
		m_StateSubscription =
		    states->UpdateStateChange.Subscribe([this](const State state) { StateManager_OnStateChange(state); });
	}
}

void CharacterController::OnDestroy() {
	// The handlers capture this object, so none of them may stay subscribed after it is destroyed.
	m_MoveSubscription.Reset();
	m_ReleaseSubscription.Reset();
	m_StateSubscription.Reset();
}

void CharacterController::StateManager_OnStateChange(const State state) {
	switch (state) {
	case State::INGAME:
		m_MoveSubscription =
		    SimpleGameControls::OnMove.Subscribe([this](const Engine::Vector2 position, const Engine::Vector2 delta) {
			    SimpleGameControls_OnMove(position, delta);
		    });
		m_ReleaseSubscription = SimpleGameControls::OnRelease.Subscribe(
		    [this](const Engine::Vector2 position) { SimpleGameControls_OnRelease(position); });
		break;
	case State::WIN:
	case State::LOSE:
		m_MoveSubscription.Reset();
		m_ReleaseSubscription.Reset();
		break;
	// Other states leave the subscriptions as they are, so input that was on stays on until the
	// level is won or lost.
	default: break;
	}
}

void CharacterController::SimpleGameControls_OnMove(Engine::Vector2 /*position*/, const Engine::Vector2 delta) {
	OnMove.Raise(delta);
}

void CharacterController::SimpleGameControls_OnRelease(const Engine::Vector2 position) {
	OnRelease.Raise(position);
}
} // namespace Mirrowick::Brenk
