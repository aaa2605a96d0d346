/*
 * Switches the camera's multiplier mode when the end is reached, driven by one authored flag. The
 * camera manager receives the flag whether it is true or false, but the train is told only when it
 * is true.
 */
#include "game/brenk/MultiplierEndSettings.h"

#include "game/brenk/TrainLink.h"

#include "game/brenk/CameraManager.h"
#include "game/brenk/MultiplierPlatform.h"

#include "engine/core/CloneMap.h"

namespace Mirrowick::Brenk {
void MultiplierEndSettings::FromJson(const Engine::Json& json, MultiplierEndSettings& component) {
	component.m_setMultiplierSettings = json.GetBool("m_setMultiplierSettings", component.m_setMultiplierSettings);
}

void MultiplierEndSettings::RemapReferences(const Engine::CloneMap& map) {
	EndLevel::RemapReferences(map);
	map.Remap(m_MultiplierPlatform);
}

void MultiplierEndSettings::EndLevelReached() {
	if (CameraManager* const camera = CameraManager::Instance()) {
		camera->SetMultiplierParameters(m_setMultiplierSettings);
		camera->SetCameraRoot(m_setMultiplierSettings);
	}
	if (!m_setMultiplierSettings) {
		return;
	}
	const MultiplierPlatform* const platform = m_MultiplierPlatform.Get();
	// A platform that is unset or gone counts as 0 multipliers, and the call is still made.
	TrainLink::Current().EndCameraParameters(true, platform != nullptr ? platform->m_MultiplierCount : 0);
}
} // namespace Mirrowick::Brenk
