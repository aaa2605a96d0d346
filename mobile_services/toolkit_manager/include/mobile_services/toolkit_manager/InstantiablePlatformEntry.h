#pragma once

#include "mobile_services/toolkit_manager/IInstantiablePlatform.h"

#include "engine/core/Handle.h"

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Tarvo::MobileToolkit {
/// One created SDK adapter: a component of its object (the scene owns it) or a plain object owned here.
class InstantiatedPlatform {
public:
	InstantiatedPlatform() = default;
	explicit InstantiatedPlatform(std::unique_ptr<IInstantiablePlatform> plain) : m_Plain(std::move(plain)) {}
	explicit InstantiatedPlatform(Engine::Handle<Engine::Component> component) : m_Component(component) {}

	/// The adapter, or nullptr once its component was destroyed.
	[[nodiscard]] IInstantiablePlatform* Get() const;

private:
	std::unique_ptr<IInstantiablePlatform> m_Plain;
	Engine::Handle<Engine::Component> m_Component;
};

/// A registered SDK adapter type with the way to create it: as a component when it is one, otherwise with its
/// parameterless constructor.
struct InstantiablePlatformEntry {
	std::type_index Type = typeid(void);
	bool IsComponent = false;
	InstantiatedPlatform (*Create)(Engine::SceneObject& platformObject) = nullptr;

	template <typename T>
	requires std::derived_from<T, IInstantiablePlatform>
	[[nodiscard]] static InstantiablePlatformEntry Of() {
		if constexpr (std::is_base_of_v<Engine::Component, T>) {
			return {typeid(T), true, [](Engine::SceneObject& object) {
				        return InstantiatedPlatform(Engine::Handle<Engine::Component>(&object.AddComponent<T>()));
			        }};
		} else {
			return {typeid(T), false, [](Engine::SceneObject&) { return InstantiatedPlatform(std::make_unique<T>()); }};
		}
	}
};
} // namespace Tarvo::MobileToolkit
