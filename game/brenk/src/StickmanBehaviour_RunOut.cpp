/*
 * Sends a passenger from the wagon to a multiplier pad and pays out on landing. EjectOnMultiplier
 * stores the pad and the side, frees the figure and starts the jump; the jump's completion sets
 * off the win animation, then credits the level and shows the amount. The pad is kept as a handle
 * and looked up again at each stage, so one that vanishes during the jump means no payout.
 */
#include "TrainHaptics.h"
#include "TrainLibrary.h"
#include "game/brenk/AudioEvents.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/MultiplierPart.h"
#include "game/brenk/StickmanBehaviour.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/scene_tweens/Tweens.h"

namespace Mirrowick::Brenk {
using Engine::Handle;
using Tarvo::Audio::AudioManager;

namespace {
constexpr float COLLECTED_PITCH = 0.75f;
// Passengers land turned towards the middle of the track.
constexpr float LANDING_TURN = 110.0f;
} // namespace

void StickmanBehaviour::EjectOnMultiplier(MultiplierPart& target, const bool isRight) {
	if (TrainLibrary::ForceIdleMovement()) {
		ForceIdleMovement(true);
	}
	m_TargetMultiplierPart = target;
	m_IsRight = isRight;
	MoveToEjectedLayer();
	PlayJoy();
	ReleaseFromWagon();
	if (Engine::Rigidbody* body = m_MainRigidbody.Get()) {
		body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
		body->SetIsKinematic(true);
		// The visible figure and the rag doll's root meet where the rag doll is.
		FigureTransform().SetPosition(body->transform().position());
		// Comes after the figure has taken over the rag doll's position, which this reset would
		// otherwise lose.
		body->transform().SetLocalPosition(Engine::Vector3::zero);
	}
	PassengerJumpOnMultiplier();
	// Freezes the remaining bodies and turns the animator back on, so the tweens carry an animated
	// figure.
	RemoveRagdoll();
}

Engine::Transform& StickmanBehaviour::FigureTransform() {
	Engine::Animator* animator = m_Animator.Get();
	return animator != nullptr ? animator->transform() : transform();
}

void StickmanBehaviour::PassengerJumpOnMultiplier() {
	const MultiplierPart* pad = m_TargetMultiplierPart.Get();
	const Engine::SceneObject* spot = pad != nullptr ? pad->StickManTarget() : nullptr;
	// Without a pad or a landing spot there is no jump, and so no payout either.
	if (spot == nullptr) {
		return;
	}
	Engine::Transform& figure = FigureTransform();
	// With the spot at a yaw of 90, a right-hand passenger ends at 90 - 110 = -20 and a left-hand
	// one at 90 + 110 = 200.
	const float yaw = spot->transform().eulerAngles().y + (m_IsRight ? -LANDING_TURN : LANDING_TURN);
	Engine::Tweens::Jump(figure, spot->transform().position(), m_JumpEndPower, 1, m_JumpEndDuration)
	    .OnComplete([handle = Handle<StickmanBehaviour>(this)] {
		    if (StickmanBehaviour* stickman = handle.Get()) {
			    stickman->Character_OnReachedMultiplierPlatform();
		    }
	    });
	Engine::Tweens::Rotate(figure, Engine::Vector3{0.0f, yaw, 0.0f}, m_JumpEndDuration, Engine::RotateMode::Fast);
}

void StickmanBehaviour::Character_OnReachedMultiplierPlatform() {
	if (Engine::Animator* animator = m_Animator.Get()) {
		animator->SetTrigger(WIN_TRIGGER);
	}
	MultiplierPart* pad = m_TargetMultiplierPart.Get();
	if (pad == nullptr) {
		return;
	}
	// A base of 10 on a pad whose Value is 3 pays 30.
	CharacterEarnCurrency(pad->BaseMultiplierValue() * static_cast<int>(pad->Value()));
	pad->OnStickanReachedMultiplier();
	if (!m_IsRight) {
		TrainHaptics::Vibrate(Quennel::Vibration::HapticType::SoftImpact);
	}
}

void StickmanBehaviour::CharacterEarnCurrency(const int amount) {
	if (LevelManager* level = LevelManager::Instance()) {
		level->EarnCurrency(amount);
	}
	// Shown even when there is no level to credit.
	SpawnCurrencyUI(amount);
}

void StickmanBehaviour::SpawnCurrencyUI(const int amount) {
	AudioManager::Play(AudioEvents::CollectibleCollected, false, COLLECTED_PITCH);
	Tarvo::Widgets::FloatingTextSpawner* spawner = m_FloatingTextTransform.Get();
	if (spawner == nullptr) {
		return;
	}
	if (const MultiplierPart* pad = m_TargetMultiplierPart.Get()) {
		spawner->transform().SetRotation(pad->transform().rotation());
	}
	spawner->Spawn(CurrencyText(amount));
}
} // namespace Mirrowick::Brenk
