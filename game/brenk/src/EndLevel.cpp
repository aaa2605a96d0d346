/*
 * Wins the level when a wagon enters the linked trigger. Awake subscribes through the current
 * TrainLink, and EndLevelReached passes the event to the level manager, or logs a warning if there
 * is none.
 */
#include "game/brenk/EndLevel.h"

#include "AuthoredLinks.h"
#include "game/brenk/WagonTrigger.h"

#include "game/brenk/TrainLink.h"

#include "game/brenk/LevelManager.h"

#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void EndLevel::FromJson(const Engine::Json& json, EndLevel& component) {
	AuthoredLinks::Link(json, "m_WagonTrigger", component, component.m_WagonTrigger);
}

void EndLevel::RemapReferences(const Engine::CloneMap& map) {
	TrainLink::RemapTrigger(map, m_WagonTrigger);
}

void EndLevel::EndLevelReached() {
	if (LevelManager* const levels = LevelManager::Instance()) {
		levels->TriggerWin();
		return;
	}
	Debug::LogWarning("[EndLevel] No level manager to win the level");
}

void EndLevel::Awake() {
	// The result is kept in a member because the callback captures this and has to be tied to the
	// component.
	m_TriggerEnter =
	    TrainLink::Current().SubscribeWagonEnter(m_WagonTrigger, [this](WagonModel*) { EndLevelReached(); });
}
} // namespace Mirrowick::Brenk
