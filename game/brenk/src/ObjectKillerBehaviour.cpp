/*
 * Destroys its own object after an authored delay in seconds, counted from the first Kill; the
 * flag makes later calls do nothing, so the wait never restarts.
 */
#include "game/brenk/ObjectKillerBehaviour.h"

#include "TrainJson.h"

namespace Mirrowick::Brenk {
void ObjectKillerBehaviour::FromJson(const Engine::Json& json, ObjectKillerBehaviour& component) {
	TrainJson::Read(json, "m_DelayToKill", component.m_DelayToKill);
}

void ObjectKillerBehaviour::Kill() {
	if (m_Killing) {
		return;
	}
	m_Killing = true;
	StartRoutine(KillRoutine());
}

Engine::Routine ObjectKillerBehaviour::KillRoutine() {
	co_await Engine::Wait::Seconds(m_DelayToKill);
	Engine::Object::Destroy(&sceneObject());
}
} // namespace Mirrowick::Brenk
