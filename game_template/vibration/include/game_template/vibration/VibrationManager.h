#pragma once

#include "sdks/haptics/HapticType.h"

#include "foundations/core/SingletonComponent.h"

namespace Quennel::Vibration {
using HapticType = Sdks::Haptics::HapticType;

/// The one gate through which the game plays haptic feedback: nothing plays while the player switched vibrations
/// off. Each operation raises "No class inherit from BaseData" when no record was loaded. Main thread only.
class VibrationManager : public Tarvo::Core::Singletons::SingletonComponent<VibrationManager> {
public:
	/// With vibrations off, nothing, not even the device's support test; otherwise the preset of that type on a
	/// device with haptics, else one plain vibration.
	void Vibration(HapticType vibrationType) const;
	/// The record's vibration switch.
	[[nodiscard]] bool HasVibration() const;
	/// The haptics library's support test.
	[[nodiscard]] bool HasHaptics() const;
};
} // namespace Quennel::Vibration
