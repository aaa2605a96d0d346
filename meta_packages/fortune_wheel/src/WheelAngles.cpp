/*
 * Works out in degrees where the wheel stands relative to its knobs and which slot the tick points
 * at.
 */
#include "meta_packages/fortune_wheel/WheelAngles.h"

#include <cmath>

namespace Tarvo::FortuneWheel {
float NormalizedDegrees(const float degrees) {
	float normalized = std::fmod(degrees, 360.0f);
	if (normalized < 0.0f) {
		normalized += 360.0f;
	}
	// Adding 360 to a tiny negative remainder can round to exactly 360, which has to count as 0 to
	// keep the result below 360.
	return normalized >= 360.0f ? 0.0f : normalized;
}

// Gives the signed offset from the nearest multiple of sector. At 345 degrees with 60-degree
// sectors the remainder is 45, past the half, so the result is 45 - 60 = -15.
float DistanceToNearestKnob(const float wheelDegrees, const float sector) {
	const float b = std::fmod(NormalizedDegrees(wheelDegrees), sector);
	return b > sector / 2.0f ? b - sector : b;
}

// The window is one sector wide and moves 10 degrees according to the tick's lean. With 60-degree
// sectors a resting tick takes slots from 0 up to 60, one at 337.5 takes 10 up to 70, and one at
// 22.5 takes 350 round to 50. The lower end belongs to the window and the upper end does not, so
// neighbouring slots do not both match.
bool IsUnderTick(const float slotDegrees, const float tickDegrees, const float sector) {
	const float x = NormalizedDegrees(slotDegrees);
	const float t = NormalizedDegrees(tickDegrees);
	if (t == 0.0f) {
		return x < sector;
	}
	if (t > 180.0f) {
		return x >= 10.0f && x < sector + 10.0f;
	}
	return x >= 350.0f || x < sector - 10.0f;
}
} // namespace Tarvo::FortuneWheel
