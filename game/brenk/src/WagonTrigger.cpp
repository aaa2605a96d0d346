/*
 * Raises OnWagonTriggerEnter when a wagon whose index in the train is within a limit touches this
 * object. Both physics callbacks lead to CheckWagon, but only the one that matches the collider
 * kind found in OnEnable gets through.
 */
#include "game/brenk/WagonTrigger.h"

#include "TrainJson.h"
#include "TrainLibrary.h"
#include "game/brenk/CharacterManager.h"
#include "game/brenk/WagonModel.h"
#include "game/brenk/WagonPhysicsTrigger.h"

#include "engine/physics/Collision.h"

namespace Mirrowick::Brenk {
void WagonTrigger::FromJson(const Engine::Json& json, WagonTrigger& component) {
	TrainJson::Read(json, "m_TriggerOnce", component.m_TriggerOnce);
	TrainJson::Read(json, "m_DetectBonusTrigger", component.m_DetectBonusTrigger);
}

void WagonTrigger::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Collider);
}

void WagonTrigger::OnEnable() {
	if (!m_Collider) {
		m_Collider = GetComponent<Engine::Collider>();
	}
	m_CanBeTriggered = true;
	const Engine::Collider* own = GetComponent<Engine::Collider>();
	m_TriggerType = own != nullptr && own->isTrigger() ? TriggerType::Trigger : TriggerType::Collision;
}

void WagonTrigger::OnTriggerEnter(Engine::Collider& other) {
	if (m_TriggerType == TriggerType::Trigger) {
		CheckWagon(other);
	}
}

void WagonTrigger::OnCollisionEnter(const Engine::Collision& collision) {
	if (m_TriggerType == TriggerType::Collision) {
		CheckWagon(collision.collider());
	}
}

void WagonTrigger::CheckWagon(Engine::Collider& other) {
	// A marker has to agree with m_DetectBonusTrigger; a collider without a marker passes this
	// test either way.
	if (const WagonPhysicsTrigger* marker = other.GetComponent<WagonPhysicsTrigger>();
	    marker != nullptr && marker->IsBonusTrigger() != m_DetectBonusTrigger) {
		return;
	}
	WagonModel* wagon = other.GetComponentInParent<WagonModel>(true);
	if (wagon == nullptr || !wagon->CanTrigger() || !m_CanBeTriggered) {
		return;
	}
	const CharacterManager* train = CharacterManager::Instance();
	// Without a train the index is -1, and an index equal to the limit still passes: with a limit
	// of 0, indexes -1 and 0 go on and 1 stops here.
	const int index = train != nullptr ? train->IndexOf(*wagon) : -1;
	if (index > TrainLibrary::WagonDetectionIndex()) {
		return;
	}
	if (m_TriggerOnce) {
		// Disarmed before the event is raised, so a handler that causes another contact cannot
		// raise it a second time.
		m_CanBeTriggered = false;
		if (Engine::Collider* zone = m_Collider.Get()) {
			zone->SetEnabled(false);
		}
	}
	OnWagonTriggerEnter.Raise(*wagon);
}
} // namespace Mirrowick::Brenk
