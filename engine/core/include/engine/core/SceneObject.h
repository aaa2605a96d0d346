#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {
namespace Detail {
/// Only the engine's storage creates scene objects.
class WorldKey {
	friend class World;
	WorldKey() = default;
};
} // namespace Detail

/// A named node of a scene with a Transform and components; the scene owns it.
class SceneObject final : public Object {
public:
	/// Creates an active object at the origin, a root of the active scene, alive until destroyed or unloaded.
	static SceneObject& Create(std::string name = "New Game Object");

	SceneObject(std::string name, Detail::WorldKey key);
	~SceneObject() override;

	[[nodiscard]] Transform& transform() const { return *m_Transform; }
	[[nodiscard]] bool activeSelf() const { return m_ActiveSelf; }
	/// Active itself and every ancestor active.
	[[nodiscard]] bool activeInHierarchy() const { return m_ActiveInHierarchy; }
	/// Activating runs Awake (first time) and OnEnable on the subtree's components at once; deactivating runs
	/// OnDisable and stops their routines.
	void SetActive(bool active);
	[[nodiscard]] int layer() const { return m_Layer; }
	void SetLayer(const int layer) { m_Layer = layer; }
	[[nodiscard]] Scene scene() const { return Scene{m_SceneHandle}; }

	/// Adds a component; Awake and OnEnable run at once when the object is active in the hierarchy. A type derived
	/// from Transform replaces the object's Transform, keeping its placement, parent and children.
	template <typename T>
	requires std::derived_from<T, Component> T& AddComponent() {
		std::unique_ptr<T> component = std::make_unique<T>();
		T& result = *component;
		if constexpr (std::is_base_of_v<Transform, T>) {
			ReplaceTransform(std::move(component));
		} else {
			AttachComponent(std::move(component));
		}
		return result;
	}
	/// The first component of type T (or derived), or nullptr.
	template <typename T> [[nodiscard]] T* GetComponent() const;
	template <typename T> [[nodiscard]] std::vector<T*> GetComponents() const;
	/// Searches this object, then its descendants depth first, skipping inactive objects unless asked.
	template <typename T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
	template <typename T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
	/// Searches this object, then its ancestors, skipping inactive objects unless asked.
	template <typename T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
	[[nodiscard]] std::size_t componentCount() const { return m_Components.size(); }
	[[nodiscard]] Component& GetComponentAt(const std::size_t index) const { return *m_Components[index]; }

private:
	friend class Transform;
	friend class Detail::World;

	void AttachComponent(std::unique_ptr<Component> component);
	/// Swaps in a derived transform with the old one's parent, children and (when keepPlacement) local placement.
	void ReplaceTransform(std::unique_ptr<Transform> transform, bool keepPlacement = true);
	/// Visits this object's components, then each child's (depth first); stops when visit returns true.
	bool VisitTree(const std::function<bool(Component&)>& visit, bool includeInactive) const;

	std::vector<std::unique_ptr<Component>> m_Components;
	Transform* m_Transform = nullptr;
	bool m_ActiveSelf = true;
	bool m_ActiveInHierarchy = true;
	bool m_Destroying = false;
	int m_Layer = 0;
	int m_SceneHandle = 0;
	std::size_t m_WorldIndex = 0;
};

template <typename T> T* SceneObject::GetComponent() const {
	for (const std::unique_ptr<Component>& component : m_Components) {
		if (T* match = dynamic_cast<T*>(component.get())) {
			return match;
		}
	}
	return nullptr;
}

template <typename T> std::vector<T*> SceneObject::GetComponents() const {
	std::vector<T*> result;
	for (const std::unique_ptr<Component>& component : m_Components) {
		if (T* match = dynamic_cast<T*>(component.get())) {
			result.push_back(match);
		}
	}
	return result;
}

template <typename T> T* SceneObject::GetComponentInChildren(const bool includeInactive) const {
	T* found = nullptr;
	VisitTree([&found](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; },
	          includeInactive);
	return found;
}

template <typename T> std::vector<T*> SceneObject::GetComponentsInChildren(const bool includeInactive) const {
	std::vector<T*> result;
	VisitTree(
	    [&result](Component& component) {
		    if (T* match = dynamic_cast<T*>(&component)) {
			    result.push_back(match);
		    }
		    return false;
	    },
	    includeInactive);
	return result;
}

template <typename T> T* SceneObject::GetComponentInParent(const bool includeInactive) const {
	for (const Transform* node = m_Transform; node != nullptr; node = node->parent()) {
		const SceneObject& object = node->sceneObject();
		if (!includeInactive && !object.activeInHierarchy()) {
			continue;
		}
		if (T* match = object.GetComponent<T>()) {
			return match;
		}
	}
	return nullptr;
}

template <typename T> T* Component::GetComponent() const {
	return m_SceneObject->GetComponent<T>();
}
template <typename T> std::vector<T*> Component::GetComponents() const {
	return m_SceneObject->GetComponents<T>();
}
template <typename T> T* Component::GetComponentInChildren(const bool includeInactive) const {
	return m_SceneObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(const bool includeInactive) const {
	return m_SceneObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(const bool includeInactive) const {
	return m_SceneObject->GetComponentInParent<T>(includeInactive);
}

namespace Detail {
/// Moves on whenever an object or component is created or destroyed, or a parent, a sibling order or an activity in
/// the hierarchy changes; a cache of hierarchy lookups stays valid while it reads the same.
[[nodiscard]] std::uint64_t HierarchyVersion();
[[nodiscard]] bool IsFindable(const Component& component, bool includeInactive);
/// Copies the tree of original; the map then holds every original-to-copy pair.
SceneObject& InstantiateTree(const SceneObject& original, Transform* parent, CloneMap& map);
} // namespace Detail

namespace Detail {
// The components of type T as of one hierarchy version: scanning every component with a cast is the cost, and the
// renderer and the singletons ask for the same types many times a frame while the hierarchy stands still.
template <typename T> const std::vector<T*>& FoundOfType(const bool includeInactive) {
	struct Found {
		std::uint64_t Version = 0;
		std::vector<T*> Components;
	};
	static Found s_Found[2];
	Found& found = s_Found[includeInactive ? 1 : 0];
	const std::uint64_t version = HierarchyVersion();
	if (found.Version != version) {
		found.Components.clear();
		for (Component* component : ComponentsInCreationOrder()) {
			if (component != nullptr && IsFindable(*component, includeInactive)) {
				if (T* match = dynamic_cast<T*>(component)) {
					found.Components.push_back(match);
				}
			}
		}
		found.Version = version;
	}
	return found.Components;
}
} // namespace Detail

template <typename T>
requires std::derived_from<T, Component> T* Object::FindFirstOfType(const bool includeInactive) {
	const std::vector<T*>& found = Detail::FoundOfType<T>(includeInactive);
	return found.empty() ? nullptr : found.front();
}

template <typename T>
requires std::derived_from<T, Component> std::vector<T*> Object::FindAllOfType(const bool includeInactive) {
	return Detail::FoundOfType<T>(includeInactive);
}

template <typename T>
requires std::derived_from<T, Component> T* Object::Instantiate(const T& original, Transform* parent) {
	CloneMap map;
	Detail::InstantiateTree(original.sceneObject(), parent, map);
	return static_cast<T*>(map.Find(&original));
}
} // namespace Engine
