/*
 * Steers the train and keeps its sounds and speed effects in step with the lead wagon. Drag input
 * builds up a limited lateral value that turns the lead wagon; on release a delayed tween brings
 * that value back to zero. The same value drives the drift sound, while the lead's forward speed
 * drives the wagon and wind sounds, the particle count and the effect's opacity. Game state
 * changes start and stop the looping sounds, and removing the last wagon triggers the win.
 */
#include "TrainLibrary.h"
#include "game/brenk/AudioEvents.h"
#include "game/brenk/CameraManager.h"
#include "game/brenk/CharacterManager.h"
#include "game/brenk/LevelManager.h"
#include "game/brenk/WagonModel.h"

#include "game_template/core/StateManager.h"

#include "foundations/extensions/NumberExtensions.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace Mirrowick::Brenk {
using Quennel::GameTemplate::State;
using Tarvo::Audio::AudioManager;

namespace {
constexpr float LOOP_FADE_OUT = 0.25f;
constexpr float WIN_DELAY = 1.0f;

[[nodiscard]] float Remap(const float value, const Engine::Vector2& from, const Engine::Vector2& to) {
	return NumberExtensions::Remap(value, from.x, from.y, to.x, to.y);
}
[[nodiscard]] float ClampToRange(const float value, const Engine::Vector2& range) {
	return Engine::Scalar::Clamp(value, range.x, range.y);
}
} // namespace

void CharacterManager::StateManager_OnStateChange(const State state) {
	switch (state) {
	case State::WIN:
	case State::LOSE:
		for (const Engine::Handle<WagonModel>& handle : m_Wagons) {
			if (WagonModel* wagon = handle.Get(); wagon != nullptr && wagon->PathFollower() != nullptr) {
				wagon->PathFollower()->Stop();
			}
		}
		StopWagonSound();
		break;
	case State::INGAME:
		// The returned sources are kept so that SetSounds can adjust their volume and pitch while
		// they play.
		m_WagonAudioSource = AudioManager::Play(AudioEvents::Wagon_Movements, true, std::nullopt, 0.0f);
		m_WindAudioSource = AudioManager::Play(AudioEvents::Wind, true, std::nullopt, 0.0f);
		m_DriftAudioSource = AudioManager::Play(AudioEvents::Wagon_Sparks, true, std::nullopt, 0.0f);
		if (WagonCount() > 0) {
			ActiveWagonIndex(0);
		}
		break;
	case State::MENU: StopWagonSound(); break;
	default: break;
	}
}

void CharacterManager::CharacterController_OnMove(const Engine::Vector2 delta) {
	const Quennel::GameTemplate::StateManager* states = Quennel::GameTemplate::StateManager::Instance();
	if (states == nullptr || states->GetState() != State::INGAME) {
		return;
	}
	// Input adds up over successive moves, scaled by frame time, and is then held within the
	// library's maximum on both sides. With a maximum of 30, a sum of 34 becomes 30 and -34
	// becomes -30.
	m_LateralInputDelta += delta.x * m_RotationSpeed * Engine::Time::DeltaTime();
	const float maximum = TrainLibrary::AngleValueMax();
	if (std::fabs(m_LateralInputDelta) > maximum) {
		m_LateralInputDelta = m_LateralInputDelta < 0.0f ? -maximum : maximum;
	}
	if (WagonModel* lead = LeadWagon()) {
		lead->MakeRotation(m_LateralInputDelta);
	}
}

void CharacterManager::CharacterController_OnRelease(Engine::Vector2 /*position*/) {
	const Quennel::GameTemplate::StateManager* states = Quennel::GameTemplate::StateManager::Instance();
	if (states == nullptr || states->GetState() != State::INGAME) {
		return;
	}
	LaunchResetDelta();
}

// Eases the lateral value back to zero. Any earlier reset is killed by its id first, so two tweens
// never write the value at once. The callbacks hold a handle, not a bare pointer, because the
// manager may be gone by the time the delayed tween runs; the getter then yields 0 and the setter
// does nothing.
void CharacterManager::LaunchResetDelta() {
	Engine::TweenManager& tweens = Engine::TweenManager::Default();
	tweens.Kill(TWEEN_RESET_DELTA);
	const Engine::Handle<CharacterManager> self(this);
	// The start value is read when the tween begins, after its delay: moves made meanwhile count.
	tweens
	    .To<float>(
	        [self] {
		        const CharacterManager* manager = self.Get();
		        return manager != nullptr ? manager->m_LateralInputDelta : 0.0f;
	        },
	        [self](const float value) {
		        if (CharacterManager* manager = self.Get()) {
			        manager->m_LateralInputDelta = value;
			        manager->OnUpdateResetDelta();
		        }
	        },
	        0.0f, m_ResetDeltaDuration)
	    .SetDelay(m_ResetDeltaDelay)
	    .SetId(TWEEN_RESET_DELTA)
	    .SetTarget(Engine::Tweens::TargetOf(*this));
}

void CharacterManager::OnUpdateResetDelta() {
	if (GuardEmptyTrain(EmptyTrainCause::ResetDelta)) {
		return;
	}
	// Runs for each tween step, so the lead wagon follows the value back as it shrinks.
	LeadWagon()->LaunchResetRotation(m_LateralInputDelta);
}

void CharacterManager::SetSound(const Tarvo::Audio::SoundSource& source, const float volume,
                                const std::optional<float> pitch) const {
	if (Engine::AudioSource* playing = source.Get()) {
		playing->SetVolume(volume);
		// An empty pitch leaves the current one alone, as the drift sound needs.
		if (pitch.has_value()) {
			playing->SetPitch(*pitch);
		}
	}
}

void CharacterManager::SetSounds() {
	const WagonModel* lead = LeadWagon();
	if (lead == nullptr || lead->PathFollower() == nullptr) {
		return;
	}
	const float speed = lead->PathFollower()->CurrentForwardSpeed();
	const bool grounded = lead->IsGrounded();
	// Off the ground the wagon loop falls silent but its pitch still follows speed, so it fits
	// when the wagon lands. The wind ignores grounding. Clamping to the output ranges covers
	// speeds outside the configured input range.
	SetSound(m_WagonAudioSource,
	         grounded ? ClampToRange(Remap(speed, m_MinMaxWagonSoundSpeed, m_MinMaxWagonSoundVolume),
	                                 m_MinMaxWagonSoundVolume)
	                  : 0.0f,
	         ClampToRange(Remap(speed, m_MinMaxWagonSoundSpeed, m_MinMaxWagonSoundPitch), m_MinMaxWagonSoundPitch));
	SetSound(m_WindAudioSource,
	         ClampToRange(Remap(speed, m_MinMaxWindSoundSpeed, m_MinMaxWindSoundVolume), m_MinMaxWindSoundVolume),
	         ClampToRange(Remap(speed, m_MinMaxWindSoundSpeed, m_MinMaxWindSoundPitch), m_MinMaxWindSoundPitch));
	// Uses the size of the lateral value, so left and right drifts sound alike.
	// CharacterController_OnMove already limits it to the same maximum, which is why the result
	// isn't clamped here.
	const float drift = NumberExtensions::Remap(std::fabs(m_LateralInputDelta), 0.0f, TrainLibrary::AngleValueMax(),
	                                            0.0f, m_DriftSoundMaxVolume);
	SetSound(m_DriftAudioSource, grounded ? drift : 0.0f, std::nullopt);
}

void CharacterManager::StopWagonSound() {
	AudioManager::Stop(AudioEvents::Wagon_Movements, LOOP_FADE_OUT);
	AudioManager::Stop(AudioEvents::Wind, LOOP_FADE_OUT);
	AudioManager::Stop(AudioEvents::Wagon_Sparks, LOOP_FADE_OUT);
}

void CharacterManager::LateUpdate() {
	if (CameraManager* camera = CameraManager::Instance()) {
		camera->SetFieldOfView();
	}
	SetSounds();
}

void CharacterManager::ManageEffect() {
	const WagonModel* lead = LeadWagon();
	if (lead == nullptr || lead->PathFollower() == nullptr || m_MeteorSpeedEffects.empty()) {
		return;
	}
	const Library* library = Library::Instance();
	// Without a library, the effect starts above a speed of 15 and reaches full strength at 30.
	const Engine::Vector2 range = library != nullptr ? library->MinMaxEffectSpeed : Engine::Vector2{15.0f, 30.0f};
	const float speed = lead->PathFollower()->CurrentForwardSpeed();
	Engine::ParticleSystem* first = m_MeteorSpeedEffects.front().Get();
	// The flag makes play and stop happen only when the threshold is crossed, not on each call.
	// With a lower limit of 15, speed 16 starts the effect, exactly 15 keeps the current state and
	// 14 stops it.
	if (!m_IsActiveEffect && speed > range.x) {
		if (first != nullptr) {
			first->Play(true);
		}
		m_IsActiveEffect = true;
	} else if (m_IsActiveEffect && speed < range.x) {
		if (first != nullptr) {
			first->Stop(true);
		}
		m_IsActiveEffect = false;
	}
	if (!m_IsActiveEffect) {
		return;
	}
	// Only the upper end needs a cap: an active effect implies that the speed is at least range.x,
	// so the lower end can't be undershot.
	const float count = std::min(Remap(speed, range, m_MinMaxEffectCount), m_MinMaxEffectCount.y);
	for (const Engine::Handle<Engine::ParticleSystem>& handle : m_MeteorSpeedEffects) {
		if (Engine::ParticleSystem* effect = handle.Get()) {
			effect->main().maxParticles = static_cast<int>(count);
		}
	}
	if (m_MeteorEffectMaterial != nullptr) {
		Engine::Color color = m_MeteorEffectMaterial->GetColor("_Color");
		color.a = std::min(Remap(speed, range, Engine::Vector2{0.0f, m_AlphaMeteorEffectMax}), m_AlphaMeteorEffectMax);
		m_MeteorEffectMaterial->SetColor("_Color", color);
	}
}

void CharacterManager::DisappearFirstWagon() {
	if (GuardEmptyTrain(EmptyTrainCause::Disappear)) {
		return;
	}
	WagonModel& lead = *LeadWagon();
	// The wagon leaves the list before it despawns, so the count below covers only the wagons that
	// remain. The reference is taken beforehand because LeadWagon would no longer return this
	// wagon.
	RemoveWagonFromList(lead);
	lead.DespawnWagon();
	if (WagonCount() == 0) {
		// The win follows only after WIN_DELAY, so the loops are faded out here instead of running
		// on until the state change.
		StopWagonSound();
		if (LevelManager* level = LevelManager::Instance()) {
			level->TriggerWin(WIN_DELAY);
		}
	}
	SetWagonsIndex();
}
} // namespace Mirrowick::Brenk
