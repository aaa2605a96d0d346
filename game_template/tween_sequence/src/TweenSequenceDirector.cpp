/*
 * Drives the sequence player beside it and counts, across all directors, the blocking sequences
 * now playing, so that the first switches input off and the last switches it on again. Play takes
 * a share, Update notices that the player no longer plays and gives the share back, and OnDisable
 * does so when the director goes away in between.
 */
#include "game_template/tween_sequence/TweenSequenceDirector.h"

#include "game_template/tween_sequence/TweenTimelineAsset.h"

#include "toolkit/controls/ControlManager.h"

#include "engine/core/SceneObject.h"

namespace Quennel::TweenSequence {
Engine::SequencePlayer* TweenSequenceDirector::Player() const {
	return GetComponent<Engine::SequencePlayer>();
}

bool TweenSequenceDirector::AssetDisablesInput() const {
	const Engine::SequencePlayer* const player = Player();
	const auto* const asset =
	    player == nullptr ? nullptr : dynamic_cast<const TweenTimelineAsset*>(player->m_Asset.get());
	return asset != nullptr && asset->ShouldDisableInput;
}

void TweenSequenceDirector::Awake() {
	m_Stepping = false;
	if (Engine::SequencePlayer* const player = Player()) {
		// Starting is left to Play(), so the player must not begin by itself.
		player->m_PlayAtStart = false;
		player->RebuildGraph();
	}
}

void TweenSequenceDirector::Play() {
	Engine::SequencePlayer* const player = Player();
	if (player == nullptr) {
		return;
	}
	player->Play();
	m_Stepping = true;
	// A director holds one share at most: a second Play during the same sequence does not raise
	// the count again.
	if (!AssetDisablesInput() || m_HoldsShare) {
		return;
	}
	m_HoldsShare = true;
	if (++s_InputLock == 1) {
		Tarvo::Controls::ControlManager::Instance().AddLock(INPUT_LOCK);
		// While the stored system is still off from a sequence that just ended, none is current: keep the stored one.
		if (Engine::EventSystem* const current = Engine::EventSystem::current()) {
			s_MainEventSystem = current;
		}
		StartRoutine(SetInputSystemActive(false));
	}
}

void TweenSequenceDirector::Stop() {
	if (Engine::SequencePlayer* const player = Player()) {
		player->Stop();
	}
}

void TweenSequenceDirector::Evaluate() {
	if (Engine::SequencePlayer* const player = Player()) {
		player->Evaluate();
	}
}

void TweenSequenceDirector::Update() {
	if (!m_Stepping) {
		return;
	}
	const Engine::SequencePlayer* const player = Player();
	if (player != nullptr && player->state() == Engine::SequenceState::Playing) {
		return;
	}
	// Handlers run before the share is given back, so they still find it counted in s_InputLock.
	OnSequenceCompleted.Raise();
	EndSequence();
}

void TweenSequenceDirector::EndSequence() {
	m_Stepping = false;
	GiveShareBack(true);
}

void TweenSequenceDirector::OnDisable() {
	// A director switched off or destroyed mid-sequence must not leave the game's input blocked.
	if (m_Stepping) {
		m_Stepping = false;
		if (m_HoldsShare) {
			GiveShareBack(false);
		}
	}
}

void TweenSequenceDirector::GiveShareBack(const bool waitAFrame) {
	if (m_HoldsShare) {
		m_HoldsShare = false;
		--s_InputLock;
	}
	// With two blocking sequences, the first to end takes the count from 2 to 1 and input stays
	// blocked.
	if (s_InputLock != 0) {
		return;
	}
	Tarvo::Controls::ControlManager::Instance().ReleaseLock(INPUT_LOCK);
	if (waitAFrame) {
		StartRoutine(SetInputSystemActive(true));
	} else if (Engine::EventSystem* const eventSystem = s_MainEventSystem.Get()) {
		eventSystem->SetEnabled(true);
	}
}

Engine::Routine TweenSequenceDirector::SetInputSystemActive(const bool active) {
	co_await Engine::Wait::NextFrame();
	// Read after the wait, so the switch reaches the system stored by then.
	if (Engine::EventSystem* const eventSystem = s_MainEventSystem.Get()) {
		eventSystem->SetEnabled(active);
	}
}
} // namespace Quennel::TweenSequence
