/*
 * Records haptic requests in place of playing them. Whether a preset counts as played depends on
 * one setting, which an engine reset puts back to its default; nothing is delayed or queued.
 */
#include "sdks/haptics/HapticsSdk.h"

#include "sdks/common/SdkRecord.h"
#include "sdks/common/SdkState.h"

#include <array>

namespace Sdks::Haptics {
using Common::JsonObject;

HapticsSettings& HapticsSdk::Settings() {
	return Common::StateResetWithEngine<HapticsSettings>();
}

bool HapticsSdk::DeviceSupportsHaptics() {
	const bool supported = Settings().DeviceSupportsHaptics;
	Common::SdkRecord::Write(RECORD, JsonObject({{"call", "DeviceSupportsHaptics"}, {"supported", supported}}));
	return supported;
}

void HapticsSdk::PlayPreset(const HapticType type) {
	// Reads the setting directly, because DeviceSupportsHaptics would add a support-test entry of
	// its own to the record.
	Common::SdkRecord::Write(RECORD, JsonObject({{"call", "PlayPreset"},
	                                             {"type", NameOf(type)},
	                                             {"value", static_cast<std::int32_t>(type)},
	                                             {"played", Settings().DeviceSupportsHaptics}}));
}

void HapticsSdk::PlayVibration() {
	Common::SdkRecord::Write(RECORD, JsonObject({{"call", "PlayVibration"}}));
}

std::string_view HapticsSdk::NameOf(const HapticType type) {
	static constexpr std::array<std::string_view, 10> names = {
	    "Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
	    "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
	// The value may come from saved or authored data, so a number outside the enumeration is possible.
	const auto index = static_cast<std::int32_t>(type);
	// The range is checked on the signed number, before the conversion to an unsigned index would
	// turn -1 into a huge value. So 9 gives "None", while 10 and -1 give "Unknown".
	return index >= 0 && index < static_cast<std::int32_t>(names.size()) ? names[static_cast<std::size_t>(index)]
	                                                                     : "Unknown";
}
} // namespace Sdks::Haptics
