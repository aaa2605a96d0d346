#pragma once

#include "engine/core/Subscription.h"

#include <functional>

namespace Engine {
/// The whole engine state, reset between tests (they share one process).
class EngineState {
public:
	/// Destroys every object (OnDisable, OnDestroy), stops every routine, unloads every scene, drops scene and
	/// template registrations and posted work, and rewinds the clocks; then runs the reset hooks. Frame hooks stay.
	/// Refused, with an error, inside a frame.
	static void Reset();
	/// Adds work that Reset runs after the core state is cleared: other areas drop their own state there.
	[[nodiscard]] static Subscription AddResetHook(std::function<void()> hook);
};
} // namespace Engine
