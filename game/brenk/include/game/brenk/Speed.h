#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace Mirrowick::Brenk {
/// Which speed setting of the lead wagon's follower a speed zone changes.
enum class SpeedType : int32_t { Forward = 0, Acceleration = 1, Deceleration = 2 };

/// One entry of a speed zone: when ChangeSpeed is set, the setting SpeedType becomes NewSpeed x the speed multiplier.
struct Speed {
	/// Reads "SpeedType" (its number), "ChangeSpeed" and "NewSpeed"; a missing member keeps its value. An unlisted
	/// type number is kept as it is: the zone skips that entry when it applies it.
	static void FromJson(const Engine::Json& json, Speed& speed);

	Mirrowick::Brenk::SpeedType SpeedType = SpeedType::Forward;
	bool ChangeSpeed = false;
	float NewSpeed = 10.0f;
};
} // namespace Mirrowick::Brenk
