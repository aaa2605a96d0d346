#pragma once

#include "game_template/vibration/VibrationManager.h"

namespace Mirrowick::Brenk::TrainHaptics {
// The passengers' haptics go through the scene's vibration gate; without one there is none.
inline void Vibrate(const Quennel::Vibration::HapticType type) {
	if (const Quennel::Vibration::VibrationManager* vibrations = Quennel::Vibration::VibrationManager::Instance()) {
		vibrations->Vibration(type);
	}
}
} // namespace Mirrowick::Brenk::TrainHaptics
