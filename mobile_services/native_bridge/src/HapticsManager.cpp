/*
 * Plays haptic presets through the haptics SDK, behind one enabled flag kept on the manager
 * instance.
 */
#include "mobile_services/native_bridge/HapticsManager.h"

#include "sdks/haptics/HapticsSdk.h"

namespace Tarvo::MobileToolkit::Native {
bool HapticsManager::HapticsEnabled() {
	const HapticsManager* manager = Instance();
	// With no manager the answer is true, and SetHapticsEnabled then stores nothing.
	return manager == nullptr || manager->m_HapticsEnabled;
}

void HapticsManager::SetHapticsEnabled(const bool enabled) {
	if (HapticsManager* manager = Instance()) {
		manager->m_HapticsEnabled = enabled;
	}
}

void HapticsManager::Haptics(const HapticType vibrationType) const {
	if (!m_HapticsEnabled || vibrationType == HapticType::None) {
		return;
	}
	if (Sdks::Haptics::HapticsSdk::DeviceSupportsHaptics()) {
		Sdks::Haptics::HapticsSdk::PlayPreset(vibrationType);
	} else {
		// The fallback takes no type, so different presets feel alike on such devices.
		Sdks::Haptics::HapticsSdk::PlayVibration();
	}
}
} // namespace Tarvo::MobileToolkit::Native
