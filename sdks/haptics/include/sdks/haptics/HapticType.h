#pragma once

#include <cstdint>

namespace Sdks::Haptics {
/// The haptic presets of the phone haptics library, with its numbers.
enum class HapticType : std::int32_t {
	Selection = 0,
	Success = 1,
	Warning = 2,
	Failure = 3,
	LightImpact = 4,
	MediumImpact = 5,
	HeavyImpact = 6,
	RigidImpact = 7,
	SoftImpact = 8,
	None = 9,
};
} // namespace Sdks::Haptics
