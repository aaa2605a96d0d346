/*
 * Makes each wagon that enters jump, and arms the linked landing trigger on the first of them, so
 * the landing reacts just once the train has begun to jump.
 */
#include "game/brenk/JumpingTrigger.h"

#include "AuthoredFields.h"
#include "TrackWagons.h"

#include "engine/core/CloneMap.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void JumpingTrigger::FromJson(const Engine::Json& json, JumpingTrigger& trigger) {
	WagonTriggerListener::FromJson(json, trigger);
	AuthoredFields::ReadString(json, "m_LandingTrigger", trigger.m_LandingTriggerPath);
}

void JumpingTrigger::Start() {
	Detail::ResolveWhenUnset(m_LandingTrigger, transform(), m_LandingTriggerPath);
	WagonTriggerListener::Start();
}

void JumpingTrigger::WagonTrigger_OnWagonTriggerEnter(WagonModel& wagon) {
	// Set before the landing trigger is looked up, so Initialize runs at most once and a missing
	// landing trigger is warned about once, not per wagon.
	if (!m_IsTrigger) {
		m_IsTrigger = true;
		if (LandingTrigger* const landing = m_LandingTrigger.Get()) {
			landing->Initialize();
		} else {
			Debug::LogWarningCat("[JumpingTrigger] ", name(), " has no landing trigger to arm");
		}
	}
	TrackWagons::Jumping(wagon);
}

void JumpingTrigger::RemapReferences(const Engine::CloneMap& map) {
	WagonTriggerListener::RemapReferences(map);
	map.Remap(m_LandingTrigger);
}
} // namespace Mirrowick::Brenk
