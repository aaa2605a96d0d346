#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "foundations/core/Debug.h"

#include <mutex>
#include <string>

namespace Tarvo::Core::Singletons::Detail {
/// The lookup both scene-singleton bases share: a held handle, refreshed from the loaded scenes when not live.
template <typename T> class SingletonLookup {
public:
	/// The held instance when live; else the first loaded active T (or derived), warning when two or more exist.
	[[nodiscard]] static T* Read(Engine::Handle<T>& held, std::recursive_mutex& lock) {
		const std::lock_guard guard(lock);
		if (T* live = held.Get()) {
			return live;
		}
		held = Engine::Handle<T>(Engine::Object::FindFirstOfType<T>());
		if (Engine::Object::FindAllOfType<T>().size() >= 2) {
			Debug::LogWarning("[Singleton] Something went really wrong with " + Engine::TypeName<T>() +
			                  " - there should never be more than 1 singleton! Reopening the scene might fix it.");
		}
		return held.Get();
	}

	/// With search, replaces the held instance by a fresh lookup; true when a live instance is held. No lock, no
	/// warning.
	static bool IsCreated(Engine::Handle<T>& held, const bool search) {
		if (search) {
			held = Engine::Handle<T>(Engine::Object::FindFirstOfType<T>());
		}
		return static_cast<bool>(held);
	}
};
} // namespace Tarvo::Core::Singletons::Detail
