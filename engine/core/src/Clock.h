#pragma once

namespace Engine::Detail {
/// The clocks behind Time; the frame loop advances them.
struct Clock {
	double Time = 0.0;
	double UnscaledTime = 0.0;
	double Realtime = 0.0;
	double FixedTime = 0.0;
	float DeltaTime = 0.0f;
	float UnscaledDeltaTime = 0.0f;
	float FixedDeltaTime = 0.02f;
	float TimeScale = 1.0f;
	float MaximumDeltaTime = 1.0f / 3.0f;
	int FrameCount = 0;
	bool InFixedStep = false;
};

Clock& GetClock();
} // namespace Engine::Detail
