#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace Mirrowick::Brenk::Detail {
/// An authored reference names an object by its path of child names below the component's own object ("" for the
/// object itself); the tree is complete only after the component read its fields, so it is resolved later.
template <typename T> Engine::Handle<T> ResolveAuthoredPath(const Engine::Transform& from, const std::string& path) {
	const Engine::Transform* const target = path.empty() ? &from : from.Find(path);
	if (target == nullptr) {
		return nullptr;
	}
	if constexpr (std::is_same_v<T, Engine::Transform>) {
		return Engine::Handle<T>(const_cast<Engine::Transform*>(target));
	} else if constexpr (std::is_same_v<T, Engine::SceneObject>) {
		return Engine::Handle<T>(&target->sceneObject());
	} else {
		return Engine::Handle<T>(target->GetComponent<T>());
	}
}

/// Keeps handle when it is set; otherwise resolves the authored path when there is one.
template <typename T>
void ResolveWhenUnset(Engine::Handle<T>& handle, const Engine::Transform& from, const std::string& path) {
	if (!handle && !path.empty()) {
		handle = ResolveAuthoredPath<T>(from, path);
	}
}
} // namespace Mirrowick::Brenk::Detail
