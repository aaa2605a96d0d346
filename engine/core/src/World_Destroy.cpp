/*
 * Destroys scene objects and components, either at once through DestroyNow or queued by
 * DestroyLater until ProcessDeferredDestroys finds them due. Both routes run OnDisable and
 * OnDestroy, clear the list entries, release the handle slots and bury the memory until EndFrame.
 * Callbacks may destroy or create further objects, so the loops hold handles and repeat for a
 * bounded number of rounds.
 */
#include "World.h"

#include "RoutineScheduler.h"
#include "SubscriptionRegistry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Engine::Detail {
void World::DestroyLater(Object& object, const float delay) {
	const bool afterPass = FrameLoop::IsInFrame() && (FrameLoop::CurrentPhase() == FramePhase::Render ||
	                                                  FrameLoop::CurrentPhase() == FramePhase::EndOfFrame);
	// A call at time 10 with delay 2 is due at 12; a negative delay counts as 0. Only undelayed
	// requests are marked AfterPass, so a delayed one from Render waits for a normal pass.
	m_Deferred.push_back(
	    {Handle<Object>(object), Time::TimeSinceStartAsDouble() + std::max(0.0f, delay), afterPass && delay <= 0.0f});
}

void World::DestroyNow(Object& object) {
	if (SceneObject* sceneObject = dynamic_cast<SceneObject*>(&object)) {
		DestroySceneObject(*sceneObject);
	} else if (Component* component = dynamic_cast<Component*>(&object)) {
		DestroyComponent(*component);
	}
}

void World::ProcessDeferredDestroys(const bool afterPassOnly) {
	const double now = Time::TimeSinceStartAsDouble();
	// Destroy calls made by OnDestroy join this same pass; the bound only guards against a runaway chain.
	for (int round = 0; round < 64; ++round) {
		std::vector<Handle<Object>> due;
		// Due entries leave the queue before anything is destroyed, because OnDestroy may append
		// to m_Deferred. An entry due exactly now counts, which lets undelayed requests from
		// callbacks join the next round.
		std::erase_if(m_Deferred, [&](const DeferredDestroy& entry) {
			if (entry.Time > now || (afterPassOnly && !entry.AfterPass)) {
				return false;
			}
			due.push_back(entry.Target);
			return true;
		});
		if (due.empty()) {
			return;
		}
		for (const Handle<Object>& target : due) {
			// Null when the target was queued twice or already went with its parent.
			if (Object* object = target.Get()) {
				DestroyNow(*object);
			}
		}
	}
}

void World::DestroyScene(const int sceneHandle) {
	std::vector<Handle<SceneObject>> roots;
	for (SceneObject* root : RootsOf(sceneHandle)) {
		roots.emplace_back(root);
	}
	for (const Handle<SceneObject>& root : roots) {
		if (SceneObject* object = root.Get()) {
			DestroySceneObject(*object);
		}
	}
}

// Two passes, so OnDisable has run for the whole group before the first OnDestroy. A behaviour
// that never awoke gets no OnDestroy.
void World::DisableAndDestroyBehaviours(const std::vector<Handle<Behaviour>>& behaviours) {
	for (const Handle<Behaviour>& handle : behaviours) {
		if (Behaviour* behaviour = handle.Get()) {
			DeactivateBehaviour(*behaviour);
		}
	}
	for (const Handle<Behaviour>& handle : behaviours) {
		Behaviour* behaviour = handle.Get();
		if (behaviour != nullptr && behaviour->m_Awoken) {
			RunGuardedFor([&] { return GuardedOrigin("[Behaviour] OnDestroy of", handle); },
			              [behaviour] { behaviour->OnDestroy(); });
		}
	}
}

void World::DestroySceneObject(SceneObject& object) {
	if (object.m_Destroying) {
		return;
	}
	// Set before any callback: a nested destroy of this object or its components returns at once,
	// and IsFindable stops reporting it.
	object.m_Destroying = true;
	BumpHierarchyVersion();
	const Handle<SceneObject> self(object);
	// Children first; a callback may add children while this runs, so go until none is left.
	for (int round = 0; round < 8 && !object.m_Transform->m_Children.empty(); ++round) {
		std::vector<Handle<SceneObject>> children;
		for (Transform* child : object.m_Transform->m_Children) {
			children.emplace_back(&child->sceneObject());
		}
		for (const Handle<SceneObject>& child : children) {
			if (SceneObject* childObject = child.Get()) {
				DestroySceneObject(*childObject);
			}
		}
	}
	std::vector<Handle<Behaviour>> behaviours;
	for (const std::unique_ptr<Component>& component : object.m_Components) {
		if (Behaviour* behaviour = dynamic_cast<Behaviour*>(component.get())) {
			behaviours.emplace_back(behaviour);
		}
	}
	DisableAndDestroyBehaviours(behaviours);
	if (!self) {
		return;
	}
	object.m_ActiveInHierarchy = false;
	object.m_Transform->DetachFromParent();
	// The object's own OnDisable or OnDestroy may have added children after the rounds above; they
	// become parentless instead of pointing at a buried parent.
	for (Transform* child : object.m_Transform->m_Children) {
		child->m_Parent = nullptr;
	}
	object.m_Transform->m_Children.clear();
	for (const std::unique_ptr<Component>& component : object.m_Components) {
		Unregister(*component);
	}
	Release(object);
	// The index still fits, since entries only move in EndFrame. Moving the pointer out leaves the
	// null that EndFrame removes.
	Bury(std::move(m_Objects[object.m_WorldIndex]));
}

void World::DestroyComponent(Component& component) {
	if (dynamic_cast<Transform*>(&component) != nullptr) {
		Log::Write(LogType::Error, "[Object] A Transform cannot be destroyed; destroy its scene object instead");
		return;
	}
	SceneObject& object = component.sceneObject();
	// The scene object's own destruction already takes care of its components.
	if (object.m_Destroying) {
		return;
	}
	const Handle<Component> self(component);
	if (Behaviour* behaviour = dynamic_cast<Behaviour*>(&component)) {
		DisableAndDestroyBehaviours({Handle<Behaviour>(behaviour)});
	}
	if (!self) {
		return;
	}
	Unregister(component);
	// Searched only after the callbacks, which may have shifted the entries of m_Components.
	const auto owned =
	    std::find_if(object.m_Components.begin(), object.m_Components.end(),
	                 [&component](const std::unique_ptr<Component>& entry) { return entry.get() == &component; });
	if (owned != object.m_Components.end()) {
		// Moved out before the erase, which would otherwise free the component while its callback
		// may still be running.
		std::unique_ptr<Component> removed = std::move(*owned);
		object.m_Components.erase(owned);
		Bury(std::move(removed));
	}
}

void World::Unregister(Component& component) {
	// The memory stays until the end of the frame, but the subscriptions in it end now.
	const void* memory = dynamic_cast<const void*>(&component);
	// The cast to void yields the start of the complete object, the address new returned, even if
	// Component is not its first base.
	EndSubscriptionsWithin(memory, AllocationSize(memory));
	m_HasHoles = true;
	// The entry is cleared only if it really holds this component, so a stale index cannot wipe
	// out another one.
	if (m_Components.size() > component.m_WorldIndex && m_Components[component.m_WorldIndex] == &component) {
		m_Components[component.m_WorldIndex] = nullptr;
		BumpHierarchyVersion();
	}
	if (Behaviour* behaviour = dynamic_cast<Behaviour*>(&component)) {
		// Stopped again, because OnDisable or OnDestroy may have started new routines.
		RoutineScheduler::Get().StopAll(*behaviour);
		if (m_Behaviours.size() > behaviour->m_BehaviourIndex &&
		    m_Behaviours[behaviour->m_BehaviourIndex] == behaviour) {
			m_Behaviours[behaviour->m_BehaviourIndex] = nullptr;
		}
	}
	// From here handles resolve to null, although the memory lives on until EndFrame.
	Release(component);
}

void World::Bury(std::unique_ptr<Object> object) {
	// Freed at the end of the frame: the destroyed object's own callback may still be on the stack.
	m_Graveyard.push_back(std::move(object));
	// Without this flag EndFrame would return early and keep the graveyard.
	m_HasHoles = true;
}
} // namespace Engine::Detail

namespace Engine {
// Only queues the object, so it stays usable until a pass finds it due. A null object is ignored.
void Object::Destroy(Object* object, const float delay) {
	if (object != nullptr) {
		Detail::World::Get().DestroyLater(*object, delay);
	}
}

// Runs the callbacks before returning; handles to the object are null afterwards.
void Object::DestroyImmediate(Object* object) {
	if (object != nullptr) {
		Detail::World::Get().DestroyNow(*object);
	}
}
} // namespace Engine
