/*
 * Turns a wagon's touch into a collected key. Awake subscribes to the wagon trigger; PickUp then
 * spawns the effect, vibrates, reports to analytics, raises OnRecoverKey and destroys the key's
 * object. The event is what marks the key in the save record and sends its sprite to the counter,
 * through LevelManager and KeyManager.
 */
#include "game/brenk/Key.h"

#include "AuthoredLinks.h"
#include "ScreenHelpers.h"
#include "game/brenk/TrainLink.h"
#include "game/brenk/WagonTrigger.h"

#include "game/brenk/LevelManager.h"

#include "sdks/game_analytics/GameAnalyticsSdk.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>

namespace Mirrowick::Brenk {
void Key::FromJson(const Engine::Json& json, Key& key) {
	key.m_CollectEffect = json.GetString("m_CollectEffect", key.m_CollectEffect);
	AuthoredLinks::Link(json, "m_WagonTrigger", key, key.m_WagonTrigger);
	AuthoredLinks::Link(json, "m_FXSpawnRoot", key, key.m_FXSpawnRoot);
}

void Key::RemapReferences(const Engine::CloneMap& map) {
	TrainLink::RemapTrigger(map, m_WagonTrigger);
	map.Remap(m_FXSpawnRoot);
}

void Key::Awake() {
	m_TriggerEnter = TrainLink::Current().SubscribeWagonEnter(m_WagonTrigger, [this](WagonModel*) { PickUp(); });
}

void Key::PickUp() {
	// A second wagon reported in the same step finds the key already taken.
	m_TriggerEnter.Reset();
	if (!m_CollectEffect.empty()) {
		const LevelManager* const levels = LevelManager::Instance();
		// Parented to the level rather than to the key, so the effect outlives the key and goes
		// when the level is destroyed.
		Engine::Transform* const levelRoot = levels != nullptr ? levels->LevelRoot() : nullptr;
		if (Engine::SceneObject* const effect = Engine::Object::Instantiate(m_CollectEffect, levelRoot)) {
			const Engine::Transform* const root = m_FXSpawnRoot.Get();
			const Engine::Transform& place = root != nullptr ? *root : transform();
			effect->transform().SetPositionAndRotation(place.position(), place.rotation());
		}
	}
	ScreenHelpers::Vibrate(Quennel::Vibration::HapticType::MediumImpact);
	const Data* const record = ScreenHelpers::Record();
	// Without a save record the event is still sent, just with no level number.
	Sdks::GameAnalytics::GameAnalyticsSdk::NewProgressionEvent(
	    Sdks::GameAnalytics::ProgressionStatus::Complete, {std::string(ANALYTICS_KEY_RECOVERED_NAME)},
	    record != nullptr ? std::optional<int>(record->level) : std::nullopt);
	// Raised before Destroy, while the transform still gives the place the sprite flies from.
	OnRecoverKey.Raise(transform().position());
	Engine::Object::Destroy(&sceneObject());
}
} // namespace Mirrowick::Brenk
