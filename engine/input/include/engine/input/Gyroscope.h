#pragma once

#include "engine/input/InputEvent.h"

namespace Engine {
/// The device's gyroscope; reports attitude only while enabled.
struct Gyroscope {
	bool enabled = false;
	/// Seconds between device samples the caller asks for; the stand-in delivers one sample per frame at most.
	float updateInterval = 0.0f;
	Quaternion attitude;
};
} // namespace Engine
