#pragma once

#include "engine/core/EngineState.h"

namespace Sdks::Common {
/// The one state object of an SDK stand-in, put back to its defaults by every engine reset (tests share a process).
template <typename T> T& StateResetWithEngine() {
	static T state;
	static const Engine::Subscription resetHook = Engine::EngineState::AddResetHook([] { state = T{}; });
	return state;
}
} // namespace Sdks::Common
