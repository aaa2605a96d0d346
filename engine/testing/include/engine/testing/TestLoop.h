#pragma once

#include "engine/core/Routine.h"

namespace Engine::Testing {
/// A fresh engine for one test: resets the whole engine state when created and again when destroyed, and steps the
/// frame loop by hand with a fixed delta.
class TestLoop {
public:
	explicit TestLoop(float deltaTime = 0.02f);
	~TestLoop();
	TestLoop(const TestLoop&) = delete;
	TestLoop& operator=(const TestLoop&) = delete;

	/// Runs frames whole frames of the fixed delta.
	void Step(int frames = 1);
	/// The number of the frame running now, or of the last one run (0 before the first).
	[[nodiscard]] int Frame() const;
	[[nodiscard]] float DeltaTime() const { return m_DeltaTime; }
	void SetDeltaTime(const float deltaTime) { m_DeltaTime = deltaTime; }
	/// Starts routine on a host object of the loop's own, kept across scene loads.
	RoutineHandle Start(Routine routine);

private:
	float m_DeltaTime;
};
} // namespace Engine::Testing
