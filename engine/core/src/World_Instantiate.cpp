/*
 * Builds object trees under a hidden, inactive staging object and moves them to their real parent
 * once complete, so that wake-up callbacks meet a finished tree. BeginStaging pushes a mark, the
 * next instance id, and must be paired with one EndStaging or AbandonStaging, which pops it;
 * nested stagings thus form a stack. InstantiateTree drives a copy: CopyTree clones objects and
 * components while filling the clone map, a second pass remaps references, and EndStaging places
 * the result.
 */
#include "World.h"

#include "SceneState.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

namespace Engine::Detail {
SceneObject& World::Staging() {
	// A handle that reads null falls through, so the object is built on first use and again if it
	// was destroyed.
	if (SceneObject* staging = m_Staging.Get()) {
		return *staging;
	}
	// Built outside staging itself, then hidden: inactive, so nothing under it wakes until placed.
	const int depth = m_StagingDepth;
	m_StagingDepth = 0;
	SceneObject& staging = CreateSceneObject("Staging");
	m_StagingDepth = depth;
	staging.m_ActiveSelf = false;
	staging.m_ActiveInHierarchy = false;
	staging.m_SceneHandle = STAGING_SCENE;
	m_Staging = Handle<SceneObject>(staging);
	return staging;
}

void World::BeginStaging() {
	Staging();
	++m_StagingDepth;
	// Taken after Staging(), so the staging object's own id lies below it. With a mark of 40, an
	// enclosing staging's objects have ids up to 39 and are passed over.
	m_StagingMarks.push_back(m_NextInstanceId);
}

void World::EndStaging(SceneObject& product, Transform* parent) {
	--m_StagingDepth;
	const int mark = m_StagingMarks.back();
	m_StagingMarks.pop_back();
	SceneObject& staging = Staging();
	// Strays are this staging's own: an enclosing one's product, still being built, stays hidden.
	std::vector<Handle<SceneObject>> strays;
	// Collected before moving, because SetParent changes m_Children under the loop.
	for (Transform* child : staging.m_Transform->m_Children) {
		if (&child->sceneObject() != &product && child->sceneObject().m_InstanceId >= mark) {
			strays.emplace_back(&child->sceneObject());
		}
	}
	const auto place = [](SceneObject& object, Transform* newParent) {
		// A root has no parent to share a scene with, so it gets the active scene before SetParent
		// can wake it.
		if (newParent == nullptr) {
			SetSceneRecursive(object, ActiveSceneHandle());
		}
		object.m_Transform->SetParent(newParent, false);
	};
	if (Handle<SceneObject>(product)) {
		place(product, parent);
	}
	for (const Handle<SceneObject>& stray : strays) {
		if (SceneObject* object = stray.Get()) {
			place(*object, nullptr);
		}
	}
}

void World::AbandonStaging() {
	--m_StagingDepth;
	// An outer staging still building keeps its own objects; the failed build made those newer than its mark.
	const int mark = m_StagingMarks.back();
	m_StagingMarks.pop_back();
	SceneObject& staging = Staging();
	std::vector<Handle<SceneObject>> built;
	for (Transform* child : staging.m_Transform->m_Children) {
		if (child->sceneObject().GetInstanceID() >= mark) {
			built.emplace_back(&child->sceneObject());
		}
	}
	for (const Handle<SceneObject>& object : built) {
		if (SceneObject* builtObject = object.Get()) {
			DestroySceneObject(*builtObject);
		}
	}
}

void World::AddCopy(CloneMap& map, const Object& original, Object& copy) {
	map.m_Copies[&original] = &copy;
}

SceneObject& World::CopyTree(const SceneObject& original, Transform* copyParent, CloneMap& map,
                             std::vector<Handle<Component>>& copies) {
	SceneObject& copy = CreateSceneObject(original.name());
	if (copyParent != nullptr) {
		copy.m_Transform->SetParent(copyParent, false);
	}
	// Under the inactive staging object, so setting the flag runs no callback yet.
	copy.m_ActiveSelf = original.m_ActiveSelf;
	copy.m_Layer = original.m_Layer;
	std::unique_ptr<Component> transform = original.m_Transform->Clone();
	copy.ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(transform.release())), false);
	// Only after ReplaceTransform, since copy.m_Transform pointed at a different transform until
	// then.
	AddCopy(map, original, copy);
	AddCopy(map, *original.m_Transform, *copy.m_Transform);
	copies.emplace_back(copy.m_Transform);
	// Starts at 1 because slot 0 holds the transform, copied above.
	for (std::size_t i = 1; i < original.m_Components.size(); ++i) {
		const Component& component = *original.m_Components[i];
		std::unique_ptr<Component> clone = component.Clone();
		if (clone == nullptr) {
			// insert reports true only for a type not yet in the set, so each type is warned about
			// once, however many copies leave it out.
			if (m_UncopyableWarned.insert(typeid(component)).second) {
				Log::Write(LogType::Warning, "[Object] Instantiate leaves out components without a copy hook: " +
				                                 TypeNameOf(typeid(component)));
			}
			continue;
		}
		Component& attached = *clone;
		copy.AttachComponent(std::move(clone));
		AddCopy(map, component, attached);
		copies.emplace_back(&attached);
	}
	for (const Transform* child : original.m_Transform->m_Children) {
		CopyTree(child->sceneObject(), copy.m_Transform, map, copies);
	}
	return copy;
}
} // namespace Engine::Detail

namespace Engine {
Object* CloneMap::Find(const Object* original) const {
	const auto found = m_Copies.find(original);
	return found != m_Copies.end() ? found->second : nullptr;
}

SceneObject& Detail::InstantiateTree(const SceneObject& original, Transform* parent, CloneMap& map) {
	World& world = World::Get();
	world.BeginStaging();
	std::vector<Handle<Component>> copies;
	SceneObject* copy = nullptr;
	try {
		copy = &world.CopyTree(original, nullptr, map, copies);
		// Waits for the whole tree: a root component may refer to a child's transform, which
		// enters the map only when the recursion reaches it.
		for (const Handle<Component>& handle : copies) {
			if (Component* component = handle.Get()) {
				component->RemapReferences(map);
			}
		}
	} catch (...) {
		// A throwing copy hook must not leave every later object built under the hidden staging object.
		world.AbandonStaging();
		throw;
	}
	// Outside the try, so a throw while placing cannot lead to AbandonStaging popping a second
	// mark.
	world.EndStaging(*copy, parent);
	return *copy;
}

SceneObject& Object::Instantiate(const SceneObject& original, Transform* parent) {
	CloneMap map;
	return Detail::InstantiateTree(original, parent, map);
}
} // namespace Engine
