/*
 * Reads the authored bonus flag that WagonTrigger compares with its own setting.
 */
#include "game/brenk/WagonPhysicsTrigger.h"

#include "TrainJson.h"

namespace Mirrowick::Brenk {
void WagonPhysicsTrigger::FromJson(const Engine::Json& json, WagonPhysicsTrigger& component) {
	TrainJson::Read(json, "m_IsBonusTrigger", component.m_IsBonusTrigger);
}
} // namespace Mirrowick::Brenk
