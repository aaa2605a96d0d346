/*
 * Fills a station with passengers and hands them to the train when a wagon enters its trigger.
 * Awake finds the spawners and the trigger, and Initialize spawns, shuffles and subscribes.
 * SetStickmanCount can rebuild the group with a new size, even before Start, and m_Initialized
 * keeps Start from spawning a second time.
 */
#include "game/brenk/StationBehaviour.h"

#include "game/brenk/CharacterManager.h"

#include "foundations/seeded_random/CollectionExtensions.h"

#include <algorithm>

namespace Mirrowick::Brenk {
using Engine::Handle;

namespace {
[[nodiscard]] bool IsActiveAndEnabled(const ObjectInstantiator* spawner) {
	return spawner != nullptr && spawner->isActiveAndEnabled();
}
} // namespace

void StationBehaviour::FromJson(const Engine::Json& /*json*/, StationBehaviour& /*component*/) {}

// Points the handles of a cloned station at the clone's own objects, as they would otherwise still
// refer to those of the source.
void StationBehaviour::RemapReferences(const Engine::CloneMap& map) {
	for (Handle<ObjectInstantiator>& spawner : m_ObjectInstantiators) {
		map.Remap(spawner);
	}
	map.Remap(m_WagonTrigger);
	for (Handle<StickmanBehaviour>& stickman : m_Stickmans) {
		map.Remap(stickman);
	}
}

void StationBehaviour::Awake() {
	// References that are already set are kept; the search, which includes inactive children, only
	// fills gaps.
	if (m_ObjectInstantiators.empty()) {
		for (ObjectInstantiator* spawner : GetComponentsInChildren<ObjectInstantiator>(true)) {
			m_ObjectInstantiators.emplace_back(spawner);
		}
	}
	if (!m_WagonTrigger) {
		m_WagonTrigger = GetComponentInChildren<WagonTrigger>(true);
	}
}

void StationBehaviour::Start() {
	// A size set before the first frame has made the passengers already.
	if (!m_Initialized) {
		Initialize();
	}
}

void StationBehaviour::Initialize() {
	m_Initialized = true;
	m_Stickmans.clear();
	for (const Handle<ObjectInstantiator>& handle : m_ObjectInstantiators) {
		ObjectInstantiator* spawner = handle.Get();
		if (spawner == nullptr || !spawner->sceneObject().activeSelf()) {
			continue;
		}
		for (Engine::SceneObject* object : spawner->InstantiateObject()) {
			if (StickmanBehaviour* stickman = object->GetComponent<StickmanBehaviour>()) {
				m_Stickmans.emplace_back(stickman);
			}
		}
	}
	// Spawning groups the passengers by spawner, and the shuffle mixes them before they are handed
	// over.
	CollectionExtensions::Shuffle(m_Stickmans);
	if (WagonTrigger* trigger = m_WagonTrigger.Get()) {
		m_TriggerSubscription = trigger->OnWagonTriggerEnter.Subscribe(
		    [this](WagonModel& wagon) { WagonTrigger_OnWagonTriggerEnter(wagon); });
	}
}

void StationBehaviour::WagonTrigger_OnWagonTriggerEnter(WagonModel& /*wagon*/) {
	if (m_Stickmans.empty()) {
		return;
	}
	if (CharacterManager* train = CharacterManager::Instance()) {
		train->AddStickmans(m_Stickmans);
	}
}

void StationBehaviour::SetStickmanCount(int count) {
	for (const Handle<StickmanBehaviour>& handle : m_Stickmans) {
		if (StickmanBehaviour* stickman = handle.Get()) {
			Engine::Object::Destroy(&stickman->sceneObject());
		}
	}
	const int active = ObjectInstantiatorCount();
	// Each active spawner gets an equal share and the last takes the rest: 10 passengers over 3
	// spawners give 3, 3 and 4. With no active spawner the share is fixed at 1 to avoid dividing
	// by zero.
	const int share = active == 0 ? 1 : std::max(1, count / active);
	int remaining = active;
	for (const Handle<ObjectInstantiator>& handle : m_ObjectInstantiators) {
		ObjectInstantiator* spawner = handle.Get();
		if (!IsActiveAndEnabled(spawner)) {
			continue;
		}
		--remaining;
		if (remaining == 0) {
			spawner->SetObjectCount(count);
		} else {
			spawner->SetObjectCount(share);
			count -= share;
		}
	}
	// Initialize subscribes again, so the old subscription is dropped first.
	m_TriggerSubscription.Reset();
	Initialize();
}

int StationBehaviour::GetStickmanCount() const {
	int count = 0;
	for (const Handle<ObjectInstantiator>& handle : m_ObjectInstantiators) {
		if (const ObjectInstantiator* spawner = handle.Get(); spawner != nullptr && spawner->enabled()) {
			count += spawner->ObjectCount();
		}
	}
	return count;
}

// Must use the same test as the loop in SetStickmanCount, whose countdown finds the last spawner
// by this number.
int StationBehaviour::ObjectInstantiatorCount() const {
	return static_cast<int>(
	    std::count_if(m_ObjectInstantiators.begin(), m_ObjectInstantiators.end(),
	                  [](const Handle<ObjectInstantiator>& handle) { return IsActiveAndEnabled(handle.Get()); }));
}
} // namespace Mirrowick::Brenk
