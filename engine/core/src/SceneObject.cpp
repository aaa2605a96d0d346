/*
 * Implements a scene object's ownership of its components, with the Transform in the first slot,
 * and the walk over its subtree. World is told of activation, attachment and replacement, while
 * the parent and child links live in the transforms themselves.
 */
#include "engine/core/SceneObject.h"

#include "World.h"

#include <algorithm>

namespace Engine {
SceneObject& SceneObject::Create(std::string name) {
	return Detail::World::Get().CreateSceneObject(std::move(name));
}

SceneObject::SceneObject(std::string name, Detail::WorldKey /*key*/) {
	Object::SetName(std::move(name));
}

SceneObject::~SceneObject() {
	// Last added first: a component may still look at the ones added before it, the Transform last of all.
	while (!m_Components.empty()) {
		m_Components.pop_back();
	}
}

void SceneObject::SetActive(const bool active) {
	if (m_ActiveSelf == active || m_Destroying) {
		return;
	}
	m_ActiveSelf = active;
	Detail::World::Get().UpdateActiveState(*this);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
	Component& attached = *component;
	attached.m_SceneObject = this;
	m_Components.push_back(std::move(component));
	Detail::World::Get().OnComponentAttached(attached);
}

void SceneObject::ReplaceTransform(std::unique_ptr<Transform> transform, const bool keepPlacement) {
	Transform& old = *m_Transform;
	Transform& replacement = *transform;
	if (keepPlacement) {
		replacement.m_LocalPosition = old.m_LocalPosition;
		replacement.m_LocalRotation = old.m_LocalRotation;
		replacement.m_LocalScale = old.m_LocalScale;
	}
	replacement.m_Parent = old.m_Parent;
	if (old.m_Parent != nullptr) {
		// Swapped in place, so the order among siblings is kept.
		std::replace(old.m_Parent->m_Children.begin(), old.m_Parent->m_Children.end(), &old, &replacement);
	}
	replacement.m_Children = std::move(old.m_Children);
	for (Transform* child : replacement.m_Children) {
		child->m_Parent = &replacement;
		child->MarkWorldDirty();
	}
	// Unlinked, so the retired transform no longer points at a parent or children that now belong
	// to the replacement.
	old.m_Parent = nullptr;
	old.m_Children.clear();
	replacement.m_SceneObject = this;
	Detail::World& world = Detail::World::Get();
	// Held here so the old transform is still alive while World swaps it for the replacement.
	std::unique_ptr<Component> retired = std::move(m_Components.front());
	m_Components.front() = std::move(transform);
	m_Transform = &replacement;
	world.ReplaceComponent(*retired, replacement);
	world.Bury(std::move(retired));
	// The children now hang under another transform, which a derived one (a UI rectangle) reads differently.
	for (Transform* child : replacement.m_Children) {
		child->OnParentChanged();
	}
}

// Depth first, with an object's own components before its children. The first visit to return true
// stops the whole walk; without includeInactive, an inactive object cuts off its subtree.
bool SceneObject::VisitTree(const std::function<bool(Component&)>& visit, const bool includeInactive) const {
	if (!includeInactive && !m_ActiveInHierarchy) {
		return false;
	}
	for (const std::unique_ptr<Component>& component : m_Components) {
		if (visit(*component)) {
			return true;
		}
	}
	for (const Transform* child : m_Transform->m_Children) {
		if (child->sceneObject().VisitTree(visit, includeInactive)) {
			return true;
		}
	}
	return false;
}
} // namespace Engine
