/*
 * Adds a waiting stickman to the train when a wagon enters its trigger. Start finds the trigger
 * and the stickman if they are not linked yet, then subscribes the handler.
 */
#include "game/brenk/CollectiblePassenger.h"

#include "game/brenk/CharacterManager.h"

namespace Mirrowick::Brenk {
void CollectiblePassenger::FromJson(const Engine::Json& /*json*/, CollectiblePassenger& /*component*/) {}

void CollectiblePassenger::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_WagonTrigger);
	map.Remap(m_StickmanBehaviour);
}

void CollectiblePassenger::Start() {
	// A link that is already set, such as one remapped on cloning, takes precedence over the
	// search.
	if (!m_WagonTrigger) {
		m_WagonTrigger = GetComponentInChildren<WagonTrigger>(true);
	}
	if (!m_StickmanBehaviour) {
		m_StickmanBehaviour = GetComponentInChildren<StickmanBehaviour>(true);
	}
	if (WagonTrigger* trigger = m_WagonTrigger.Get()) {
		// The most derived handler: a flyer's runs in place of this one.
		m_TriggerSubscription = trigger->OnWagonTriggerEnter.Subscribe(
		    [this](WagonModel& wagon) { WagonTrigger_OnWagonTriggerEnter(wagon); });
	}
}

void CollectiblePassenger::WagonTrigger_OnWagonTriggerEnter(WagonModel& /*wagon*/) {
	StickmanBehaviour* stickman = m_StickmanBehaviour.Get();
	CharacterManager* train = CharacterManager::Instance();
	// If either the stickman or the character manager is missing, the wagon's entry has no effect.
	if (stickman != nullptr && train != nullptr) {
		train->AddStickman(*stickman, 0);
	}
}
} // namespace Mirrowick::Brenk
