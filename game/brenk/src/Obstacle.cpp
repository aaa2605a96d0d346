/*
 * Takes wagons off the train when a wagon enters the trigger, and gives feedback for the hit.
 * FromJson stores the effect root and mesh as paths, which Start turns into links before the base
 * class starts. A hit on a train with wagons removes some and plays the effect, while the shake,
 * vibration, sound and removal of the mesh belong to the first such hit alone.
 */
#include "game/brenk/Obstacle.h"

#include "AuthoredFields.h"
#include "TrackFields.h"
#include "TrackListening.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/CameraManager.h"
#include "game/brenk/TrackTrain.h"

#include "game_template/vibration/VibrationManager.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/core/CloneMap.h"
#include "engine/random/SharedRandom.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void Obstacle::FromJson(const Engine::Json& json, Obstacle& obstacle) {
	WagonTriggerListener::FromJson(json, obstacle);
	obstacle.m_ObstacleType = Track::ReadEnum(json, "m_ObstacleType", obstacle.m_ObstacleType);
	AuthoredFields::ReadInt(json, "m_WagonDamage", obstacle.m_WagonDamage);
	AuthoredFields::ReadString(json, "m_FXTemplate", obstacle.m_FXTemplate);
	AuthoredFields::ReadString(json, "m_FXRoot", obstacle.m_FXRootPath);
	AuthoredFields::ReadString(json, "m_Mesh", obstacle.m_MeshPath);
}

void Obstacle::Start() {
	Detail::ResolveWhenUnset(m_FXRoot, transform(), m_FXRootPath);
	Detail::ResolveWhenUnset(m_Mesh, transform(), m_MeshPath);
	WagonTriggerListener::Start();
}

void Obstacle::WagonTrigger_OnWagonTriggerEnter(WagonModel& /*wagon*/) {
	TriggerObstacle();
}

void Obstacle::TriggerObstacle() {
	TrackTrain::Train* const train = TrackTrain::Current();
	if (train == nullptr || train->WagonCount() == 0) {
		Debug::LogWarningCat("[Obstacle] ", name(), " reached by an empty train, nothing removed");
		// Returning here leaves m_FirstTrigger set, so an empty train does not use up the
		// first-hit feedback.
		return;
	}
	// Wagons go one call at a time: a damage of 3 makes three calls. A damage of 0 removes none,
	// yet the effect and the feedback still follow.
	for (int32_t i = 0; i < m_WagonDamage; ++i) {
		train->RemoveWagon(m_ObstacleType);
	}
	const Engine::Transform* const root = m_FXRoot.Get();
	// Without an effect root, the effect plays at the obstacle's own position and rotation.
	const Engine::Transform& pose = root != nullptr ? *root : transform();
	Track::PlayEffect(m_FXTemplate, pose.position(), pose.rotation());
	if (m_FirstTrigger) {
		FirstHitFeedback();
	}
	m_FirstTrigger = false;
}

void Obstacle::FirstHitFeedback() {
	if (const CameraManager* const camera = CameraManager::Instance()) {
		if (Tarvo::Widgets::Shaker* const shaker = camera->Shaker()) {
			shaker->Shake();
		}
	}
	if (const Quennel::Vibration::VibrationManager* const vibration =
	        Quennel::Vibration::VibrationManager::Instance()) {
		vibration->Vibration(Quennel::Vibration::HapticType::HeavyImpact);
	}
	// Gates and rocks have a sound of their own; other types get None and stay silent, so a new
	// type that should be heard needs a branch here.
	const AudioEvents sound = m_ObstacleType == TrackTrain::OBSTACLE_GATE   ? AudioEvents::WagonExplosion_Explosion
	                          : m_ObstacleType == TrackTrain::OBSTACLE_ROCK ? AudioEvents::BrickWallExplosion
	                                                                        : AudioEvents::None;
	if (sound != AudioEvents::None) {
		// The random factor varies by up to a tenth around 1, so repeated hits do not all play
		// with the same value.
		static_cast<void>(Tarvo::Audio::AudioManager::Play(sound, false, Engine::SharedRandom::Range(0.9f, 1.1f)));
	}
	if (Engine::SceneObject* const mesh = m_Mesh.Get()) {
		Engine::Object::Destroy(mesh);
	}
}

void Obstacle::RemapReferences(const Engine::CloneMap& map) {
	WagonTriggerListener::RemapReferences(map);
	map.Remap(m_FXRoot);
	map.Remap(m_Mesh);
}
} // namespace Mirrowick::Brenk
