/*
 * Runs a padlock that belongs to one pattern id. Initialize shows the open lock when the saved
 * record has already reached that id; otherwise it shows the closed one and starts listening for
 * wagons. A wagon entering the trigger leads to TryUnlock, which plays the animation and saves the
 * id if the train is long enough.
 */
#include "game/brenk/LockBehavior.h"

#include "game/brenk/TrainLink.h"

#include "game/brenk/Data.h"
#include "game/brenk/MultiplierPlatform.h"

#include "game_template/save_system/Save.h"

#include "engine/core/CloneMap.h"

namespace Mirrowick::Brenk {
namespace {
Data* Record() {
	return dynamic_cast<Data*>(Quennel::SaveSystem::Save::Current());
}

void Show(const Engine::Handle<Engine::SceneObject>& object) {
	if (Engine::SceneObject* const shown = object.Get()) {
		shown->SetActive(true);
	}
}
} // namespace

void LockBehavior::Initialize(const int32_t patternId) {
	m_PatternId = patternId;
	const Data* const record = Record();
	// Locks open in ascending order of id, so a record of 3 opens patterns 2 and 3 but not 4.
	if (record != nullptr && record->m_lastOpenPadLock >= patternId) {
		Show(m_OpenLock);
		return;
	}
	ListenToTrigger();
	Show(m_CloseLock);
}

// The comparison is strict: a count of 5 needs at least 6 wagons. Without a platform nothing
// passes.
bool LockBehavior::CanPass() const {
	const MultiplierPlatform* const platform = m_Platform.Get();
	return platform != nullptr && platform->m_MultiplierCount < TrainLink::Current().WagonCount();
}

void LockBehavior::RemapReferences(const Engine::CloneMap& map) {
	TrainLink::RemapTrigger(map, m_WagonTrigger);
	map.Remap(m_CloseLock);
	map.Remap(m_OpenLock);
	map.Remap(m_Platform);
	map.Remap(m_PadLockAnimator);
}

void LockBehavior::ListenToTrigger() {
	m_TriggerEnter = TrainLink::Current().SubscribeWagonEnter(m_WagonTrigger, [this](WagonModel*) { TryUnlock(); });
}

void LockBehavior::TryUnlock() {
	if (!CanPass()) {
		return;
	}
	if (Engine::Animator* const animator = m_PadLockAnimator.Get()) {
		animator->SetTrigger(UNLOCK_TRIGGER);
	}
	if (Data* const record = Record()) {
		record->m_lastOpenPadLock = m_PatternId;
	}
}
} // namespace Mirrowick::Brenk
