/*
 * Reacts to the train coming down after a jump, through two triggers: one lands the entering
 * wagon, the other shakes the camera and vibrates. Neither is listened to until Initialize runs,
 * which JumpingTrigger calls when its first wagon enters.
 */
#include "game/brenk/LandingTrigger.h"

#include "AuthoredFields.h"
#include "TrackListening.h"
#include "TrackWagons.h"

#include "game/brenk/CameraManager.h"

#include "game_template/vibration/VibrationManager.h"

#include "engine/core/CloneMap.h"

namespace Mirrowick::Brenk {
void LandingTrigger::FromJson(const Engine::Json& json, LandingTrigger& trigger) {
	AuthoredFields::ReadString(json, "m_FXWagonTrigger", trigger.m_FXWagonTriggerPath);
	AuthoredFields::ReadString(json, "m_ShakeWagonTrigger", trigger.m_ShakeWagonTriggerPath);
}

void LandingTrigger::Initialize() {
	// Each trigger has its own subscription and path, so effect and shake can sit at different
	// places on the track.
	Track::ListenOnStart(m_FXSubscription, m_FXWagonTrigger, *this, m_FXWagonTriggerPath,
	                     &FXWagonTrigger_OnWagonTriggerEnter);
	Track::ListenOnStart(m_ShakeSubscription, m_ShakeWagonTrigger, *this, m_ShakeWagonTriggerPath,
	                     &ShakeWagonTrigger_OnWagonTriggerEnter);
}

void LandingTrigger::FXWagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) {
	TrackWagons::Landing(wagon);
}

void LandingTrigger::ShakeWagonTrigger_OnWagonTriggerEnter(WagonModel& /*wagon*/) {
	if (CameraManager* const camera = CameraManager::Instance()) {
		camera->TriggerOnLandShaking();
	}
	if (const Quennel::Vibration::VibrationManager* const vibration =
	        Quennel::Vibration::VibrationManager::Instance()) {
		vibration->Vibration(Quennel::Vibration::HapticType::MediumImpact);
	}
}

void LandingTrigger::RemapReferences(const Engine::CloneMap& map) {
	// Just the trigger handles are remapped here; the subscriptions are made in Initialize from
	// whatever the handles then point at.
	TrackWagons::Remap(map, m_FXWagonTrigger);
	TrackWagons::Remap(map, m_ShakeWagonTrigger);
}
} // namespace Mirrowick::Brenk
