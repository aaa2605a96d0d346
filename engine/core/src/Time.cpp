/*
 * Reads and tunes one shared clock. Inside a fixed step, DeltaTime and TimeSinceStart switch to
 * the fixed values, so code that asks for them works unchanged in both kinds of update. The
 * setters clamp their input before storing it.
 */
#include "engine/core/Time.h"

#include "Clock.h"

#include <algorithm>

namespace Engine {
Detail::Clock& Detail::GetClock() {
	static Clock clock;
	return clock;
}

namespace {
const Detail::Clock& Now() {
	return Detail::GetClock();
}
} // namespace

float Time::DeltaTime() {
	return Now().InFixedStep ? Now().FixedDeltaTime : Now().DeltaTime;
}
float Time::UnscaledDeltaTime() {
	return Now().UnscaledDeltaTime;
}
float Time::FixedDeltaTime() {
	return Now().FixedDeltaTime;
}
void Time::SetFixedDeltaTime(const float seconds) {
	// Keeps the step positive: 0 or a negative value is stored as 0.0001.
	Detail::GetClock().FixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::TimeSinceStart() {
	// Narrowed only on return: past 16384 seconds neighbouring floats lie about 2 ms apart, so
	// long runs need the double.
	return static_cast<float>(TimeSinceStartAsDouble());
}
double Time::TimeSinceStartAsDouble() {
	return Now().InFixedStep ? Now().FixedTime : Now().Time;
}
float Time::UnscaledTime() {
	return static_cast<float>(Now().UnscaledTime);
}
float Time::FixedTime() {
	return static_cast<float>(Now().FixedTime);
}
float Time::RealtimeSinceStartup() {
	return static_cast<float>(Now().Realtime);
}
double Time::RealtimeSinceStartupAsDouble() {
	return Now().Realtime;
}
float Time::TimeScale() {
	return Now().TimeScale;
}
void Time::SetTimeScale(const float scale) {
	Detail::GetClock().TimeScale = std::max(scale, 0.0f);
}
float Time::MaximumDeltaTime() {
	return Now().MaximumDeltaTime;
}
void Time::SetMaximumDeltaTime(const float seconds) {
	Detail::GetClock().MaximumDeltaTime = std::max(seconds, 0.0f);
}
int Time::FrameCount() {
	return Now().FrameCount;
}
bool Time::InFixedTimeStep() {
	return Now().InFixedStep;
}
} // namespace Engine
