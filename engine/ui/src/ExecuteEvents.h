#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Guarded.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::Detail {
/// Whether the component may receive events: a behaviour only while active and enabled.
inline bool CanReceive(Component& component) {
	const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
	return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

/// Calls handle on every component of object that implements Handler; true when there was one.
template <typename Handler, typename Call> bool Execute(SceneObject& object, const Call& handle) {
	bool handled = false;
	for (std::size_t i = 0; i < object.componentCount(); ++i) {
		Component& component = object.GetComponentAt(i);
		if (auto* handler = dynamic_cast<Handler*>(&component); handler != nullptr && CanReceive(component)) {
			// One throwing handler must not cost the other handlers or fingers their events of this frame.
			RunGuarded("[EventSystem] handler:", [&] { handle(*handler); });
			handled = true;
		}
	}
	return handled;
}

/// The object, from start up its ancestors, with the first component that handles Handler, or null.
template <typename Handler> SceneObject* GetEventHandler(SceneObject* start) {
	for (Transform* node = start != nullptr ? &start->transform() : nullptr; node != nullptr; node = node->parent()) {
		SceneObject& object = node->sceneObject();
		for (std::size_t i = 0; i < object.componentCount(); ++i) {
			Component& component = object.GetComponentAt(i);
			if (dynamic_cast<Handler*>(&component) != nullptr && CanReceive(component)) {
				return &object;
			}
		}
	}
	return nullptr;
}

/// Sends the event to the first handler at or above start; returns the object that handled it, or null.
template <typename Handler, typename Call> SceneObject* ExecuteHierarchy(SceneObject* start, const Call& handle) {
	SceneObject* target = GetEventHandler<Handler>(start);
	if (target != nullptr) {
		Execute<Handler>(*target, handle);
	}
	return target;
}
} // namespace Engine::Detail
