#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "foundations/core/SingletonLookup.h"

#include <mutex>

namespace Tarvo::Core::Singletons {
/// Base of a scene manager of which one lives in the loaded scenes, reached through Instance(). It never creates
/// its object: a manager missing from the scene reads as nullptr.
template <typename T> class SingletonComponent : public Engine::Behaviour {
public:
	/// The held instance while its object lives; otherwise the first active object of T (or derived) in the loaded
	/// scenes, held from then on (nullptr when none), with a warning when two or more exist. Takes T's lock.
	[[nodiscard]] static T* Instance() { return Detail::SingletonLookup<T>::Read(_instance, _lock); }
	/// Holds value as the instance, without lock or check.
	static void SetInstance(T* value) { _instance = Engine::Handle<T>(value); }
	/// With search, first replaces the held instance by a fresh lookup (even a live one); then whether a live
	/// instance is held. No lock, no warning.
	static bool IsCreated(const bool search) { return Detail::SingletonLookup<T>::IsCreated(_instance, search); }

protected:
	SingletonComponent() = default;

private:
	static inline Engine::Handle<T> _instance;
	static inline std::recursive_mutex _lock;
};
} // namespace Tarvo::Core::Singletons
