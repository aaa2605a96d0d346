#pragma once

#include "engine/core/Subscription.h"

#include <functional>

namespace Engine {
/// The phases of a frame, in order. The three fixed-step phases repeat once per fixed step.
enum class FramePhase {
	MainThreadQueue = 0,
	FixedUpdate = 1,
	PhysicsStep = 2,
	PhysicsCallbacks = 3,
	Start = 4,
	Update = 5,
	Routines = 6,
	Tweens = 7,
	LateUpdate = 8,
	Destroy = 9,
	Render = 10,
	EndOfFrame = 11,
};

/// Runs frames: (1) main-thread queue and scene activation, (2) fixed steps: FixedUpdate, physics step, physics
/// callbacks, fixed-step routines, (3) Start, (4) Update, (5) routines, (6) tweens, (7) LateUpdate, (8) deferred
/// destruction, (9) render, (10) end-of-frame routines; what those destroy goes before the next frame's first phase.
/// Hooks of a phase run after the engine's own work in it. Whatever a callback throws is logged and the frame goes on.
class FrameLoop {
public:
	/// Runs one whole frame that advanced real time by unscaledDeltaTime seconds. Ignored, with an error, when
	/// called from inside a frame.
	static void RunFrame(float unscaledDeltaTime);
	/// Adds hook to phase after the hooks already there; it runs until the token is reset.
	[[nodiscard]] static Subscription AddPhaseHook(FramePhase phase, std::function<void()> hook);
	[[nodiscard]] static bool IsInFrame();
	/// The phase running now; meaningful only inside a frame.
	[[nodiscard]] static FramePhase CurrentPhase();
};
} // namespace Engine
