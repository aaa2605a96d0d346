#pragma once

#include "sdks/haptics/HapticType.h"

#include <string_view>

namespace Sdks::Haptics {
struct HapticsSettings {
	/// The desktop has no haptics; a setting lets a test or script stand in for a phone that has them.
	bool DeviceSupportsHaptics = false;
};

/// Stand-in for the phone haptics library; what it plays is recorded in "haptics". Main thread only.
class HapticsSdk {
public:
	static constexpr std::string_view RECORD = "haptics";

	[[nodiscard]] static HapticsSettings& Settings();
	/// The library's support test: whether the device plays haptic presets. Each test is recorded with its answer.
	[[nodiscard]] static bool DeviceSupportsHaptics();
	/// Plays the preset at once when the device supports haptics, else does nothing (no vibration fallback); the
	/// request is recorded either way, with whether it played.
	static void PlayPreset(HapticType type);
	/// One plain vibration, at once.
	static void PlayVibration();
	/// The preset's name, or "Unknown" for a number outside the enumeration.
	[[nodiscard]] static std::string_view NameOf(HapticType type);
};
} // namespace Sdks::Haptics
