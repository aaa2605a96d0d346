#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;

/// Something attached to a scene object; the object owns it. The templated lookups need engine/core/SceneObject.h.
class Component : public Object {
public:
	[[nodiscard]] SceneObject& sceneObject() const { return *m_SceneObject; }
	[[nodiscard]] Transform& transform() const;
	/// A component is named after its object.
	[[nodiscard]] const std::string& name() const override;
	void SetName(std::string name) override;

	template <typename T> [[nodiscard]] T* GetComponent() const;
	template <typename T> [[nodiscard]] std::vector<T*> GetComponents() const;
	template <typename T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
	template <typename T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
	template <typename T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

	/// The copy hook of Instantiate: a new component with this one's authored state, or nullptr (the default) to be
	/// left out of copies. Most types write `return CloneAs(*this);`.
	[[nodiscard]] virtual std::unique_ptr<Component> Clone() const;
	/// Called on every copy once the whole tree is copied, before Awake: remap handles into the original tree.
	virtual void RemapReferences(const CloneMap& map);

protected:
	Component() = default;
	/// The copy belongs to no object until Instantiate attaches it.
	Component(const Component& other);
	template <typename T> [[nodiscard]] static std::unique_ptr<Component> CloneAs(const T& self) {
		return std::make_unique<T>(self);
	}

private:
	friend class SceneObject;
	friend class Detail::World;

	SceneObject* m_SceneObject = nullptr;
	std::size_t m_WorldIndex = 0;
};
} // namespace Engine
