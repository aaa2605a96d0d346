/*
 * Reads the saved switch first, and only when it is on asks the device for haptics support and
 * plays. Nothing is cached, so a changed switch counts from the next request.
 */
#include "game_template/vibration/VibrationManager.h"

#include "game_template/save_system/BaseData.h"

#include "sdks/haptics/HapticsSdk.h"

namespace Quennel::Vibration {
void VibrationManager::Vibration(const HapticType vibrationType) const {
	if (!HasVibration()) {
		return;
	}
	if (HasHaptics()) {
		Sdks::Haptics::HapticsSdk::PlayPreset(vibrationType);
	} else {
		Sdks::Haptics::HapticsSdk::PlayVibration();
	}
}

bool VibrationManager::HasVibration() const {
	return SaveSystem::BaseData::Instance().vibrations;
}

bool VibrationManager::HasHaptics() const {
	return Sdks::Haptics::HapticsSdk::DeviceSupportsHaptics();
}
} // namespace Quennel::Vibration
