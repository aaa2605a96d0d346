#pragma once

namespace Tarvo::FortuneWheel {
/// The angle brought into [0, 360) degrees; a value that would round to 360 reads 0, so adjacent selection windows
/// leave no gap between them.
[[nodiscard]] float NormalizedDegrees(float degrees);
/// The signed distance in degrees from the wheel's angle to the nearest knob, one knob every sector degrees:
/// within (-sector / 2, sector / 2].
[[nodiscard]] float DistanceToNearestKnob(float wheelDegrees, float sector);
/// Whether a slot at slotDegrees is under the tick at tickDegrees, for sectors of sector degrees: the window
/// [0, sector) moves 10 degrees up while the tick bends to negative angles and 10 down while it bends to positive.
[[nodiscard]] bool IsUnderTick(float slotDegrees, float tickDegrees, float sector);
} // namespace Tarvo::FortuneWheel
