#pragma once

namespace Engine {
/// The clocks, in seconds. The frame clock (TimeSinceStart) follows the time scale; the unscaled and real-time
/// clocks do not. Inside a fixed step, DeltaTime and TimeSinceStart report the fixed step's values.
class Time {
public:
	/// Seconds the current frame advanced the scaled clock (the fixed step inside FixedUpdate).
	[[nodiscard]] static float DeltaTime();
	[[nodiscard]] static float UnscaledDeltaTime();
	/// Length of a fixed step in scaled seconds, 0.02 by default.
	[[nodiscard]] static float FixedDeltaTime();
	static void SetFixedDeltaTime(float seconds);
	/// Scaled seconds since start at the beginning of this frame (of this fixed step inside FixedUpdate).
	[[nodiscard]] static float TimeSinceStart();
	[[nodiscard]] static double TimeSinceStartAsDouble();
	[[nodiscard]] static float UnscaledTime();
	/// Scaled seconds at the start of the latest fixed step.
	[[nodiscard]] static float FixedTime();
	/// Real seconds since start; in a hand-stepped loop, the sum of the stepped deltas.
	[[nodiscard]] static float RealtimeSinceStartup();
	[[nodiscard]] static double RealtimeSinceStartupAsDouble();
	[[nodiscard]] static float TimeScale();
	/// Negative values are taken as 0.
	static void SetTimeScale(float scale);
	/// The longest frame the scaled clock advances by (limits catch-up fixed steps), 1/3 s by default.
	[[nodiscard]] static float MaximumDeltaTime();
	static void SetMaximumDeltaTime(float seconds);
	/// Frames begun since start; the first frame is 1.
	[[nodiscard]] static int FrameCount();
	[[nodiscard]] static bool InFixedTimeStep();
};
} // namespace Engine
