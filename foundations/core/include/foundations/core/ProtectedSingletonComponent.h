#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "foundations/core/SingletonLookup.h"

#include <mutex>

namespace Tarvo::Core::Singletons {
/// SingletonComponent with the instance accessor reserved to the manager itself, for managers that publish static
/// operations of their own.
template <typename T> class ProtectedSingletonComponent : public Engine::Behaviour {
public:
	/// With search, first replaces the held instance by a fresh lookup (even a live one); then whether a live
	/// instance is held. No lock, no warning.
	static bool IsCreated(const bool search) { return Detail::SingletonLookup<T>::IsCreated(__instance, search); }

protected:
	ProtectedSingletonComponent() = default;

	/// As SingletonComponent::Instance.
	[[nodiscard]] static T* _Instance() { return Detail::SingletonLookup<T>::Read(__instance, _lock); }
	/// Holds value as the instance, without lock or check.
	static void _SetInstance(T* value) { __instance = Engine::Handle<T>(value); }

private:
	static inline Engine::Handle<T> __instance;
	static inline std::recursive_mutex _lock;
};
} // namespace Tarvo::Core::Singletons
