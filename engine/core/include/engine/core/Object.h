#pragma once

#include "engine/core/Fwd.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
namespace Detail {
/// Every component not yet destroyed, in creation order (entries may be null until the end of the frame).
[[nodiscard]] const std::vector<Component*>& ComponentsInCreationOrder();
} // namespace Detail

/// Base of everything that lives in a scene: an instance id, a name and a handle slot.
class Object {
public:
	virtual ~Object();
	Object& operator=(const Object&) = delete;

	[[nodiscard]] int GetInstanceID() const { return m_InstanceId; }
	[[nodiscard]] virtual const std::string& name() const { return m_Name; }
	virtual void SetName(std::string name) { m_Name = std::move(name); }
	[[nodiscard]] std::uint32_t HandleSlot() const { return m_Slot; }
	[[nodiscard]] std::uint32_t HandleGeneration() const { return m_Generation; }

	/// Destroys the object (a scene object with its children and components) after this frame's late update, before
	/// rendering (or in the first such pass after delay seconds of scaled time; from render and end-of-frame routines,
	/// before the next frame); its subscriptions end at once. Null is ignored.
	static void Destroy(Object* object, float delay = 0.0f);
	/// Destroys at once: OnDisable then OnDestroy, children first; every handle to it reads null from now on.
	static void DestroyImmediate(Object* object);
	/// Keeps a root scene object (or a component's root object) alive across scene loads.
	static void KeepAcrossSceneLoads(Object* object);

	/// The first component of type T (or derived) on an object active in the hierarchy, enabled or not, in creation
	/// order; nullptr when there is none. Needs engine/core/SceneObject.h.
	template <typename T>
	requires std::derived_from<T, Component>
	[[nodiscard]] static T* FindFirstOfType(bool includeInactive = false);
	/// All such components, in creation order. Needs engine/core/SceneObject.h.
	template <typename T>
	requires std::derived_from<T, Component>
	[[nodiscard]] static std::vector<T*> FindAllOfType(bool includeInactive = false);

	/// Builds the template registered under templateName under parent (local placement kept); nullptr with an error
	/// logged when no such template is registered.
	static SceneObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
	/// Copies the object tree under parent (a root of the active scene when null). Components are copied through
	/// their Clone hook; handles inside the tree are pointed at the copies. Awake and OnEnable run once the copy is
	/// placed.
	static SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
	/// Copies original's object tree and returns the copy of original, nullptr when its type has no copy hook.
	/// Needs engine/core/SceneObject.h.
	template <typename T>
	requires std::derived_from<T, Component>
	static T* Instantiate(const T& original, Transform* parent = nullptr);

	// Objects made by new are measured, so a destroyed component's subscriptions can end before its memory goes.
	static void* operator new(std::size_t size);
	static void* operator new(std::size_t size, std::align_val_t alignment);
	static void operator delete(void* memory) noexcept;
	static void operator delete(void* memory, std::align_val_t alignment) noexcept;

protected:
	Object();
	/// A copy is a new object: its own instance id and handle slot, the original's name.
	Object(const Object& other);

private:
	friend class Detail::World;

	int m_InstanceId = 0;
	std::uint32_t m_Slot = 0;
	std::uint32_t m_Generation = 0;
	std::string m_Name;
};
} // namespace Engine
