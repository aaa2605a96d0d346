/*
 * Adds to the ordinary passenger pickup: the rig is set to a fixed height, the balloon flies away
 * and an end-level flyer is reported to the level manager.
 */
#include "game/brenk/Flyer.h"

#include "TrainJson.h"
#include "game/brenk/LevelManager.h"

namespace Mirrowick::Brenk {
void Flyer::FromJson(const Engine::Json& json, Flyer& component) {
	TrainJson::Read(json, "m_IsEndLevelFlyers", component.m_IsEndLevelFlyers);
}

void Flyer::RemapReferences(const Engine::CloneMap& map) {
	// The base class redirects its own handles.
	CollectiblePassenger::RemapReferences(map);
	map.Remap(BalloonBehaviour);
	map.Remap(m_RigTransform);
}

void Flyer::WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) {
	// Runs first, so the rig position set below overrides any the base gives it.
	CollectiblePassenger::WagonTrigger_OnWagonTriggerEnter(wagon);
	if (Engine::Transform* rig = m_RigTransform.Get()) {
		rig->SetLocalPosition(Engine::Vector3{0.0f, RIG_DEFAULT_Y, 0.0f});
	}
	if (Mirrowick::Brenk::BalloonBehaviour* balloon = BalloonBehaviour.Get()) {
		balloon->FlyAway();
	}
	if (m_IsEndLevelFlyers) {
		if (LevelManager* level = LevelManager::Instance()) {
			level->EndFlyerCollected();
		}
	}
}
} // namespace Mirrowick::Brenk
