#pragma once

#include "engine/core/EngineState.h"
#include "engine/core/Subscription.h"

#include <memory>

namespace Tarvo::Core::Singletons {
/// A plain singleton created on first access with T's parameterless (public) constructor; no lock, main thread only.
/// The object lasts for the run; an engine reset (between tests) drops it so the next access creates a fresh one.
template <typename T> class Singleton {
public:
	/// The one T, created on the first call.
	[[nodiscard]] static T& Instance() {
		if (instance == nullptr) {
			instance = std::make_unique<T>();
			s_ResetHook = Engine::EngineState::AddResetHook([] { instance.reset(); });
		}
		return *instance;
	}

protected:
	Singleton() = default;

private:
	static inline std::unique_ptr<T> instance;
	static inline Engine::Subscription s_ResetHook;
};
} // namespace Tarvo::Core::Singletons
