#pragma once

#include "engine/reflection/TypeRegistry.h"

#include <typeindex>
#include <vector>

namespace Tarvo::EngineExtensions {
/// Helpers on types, over the engine's type registry: only types registered there take part (see TypeRegistry for
/// how a package registers its types so the linker keeps them).
class TypeExtensions {
public:
	/// Every registered type assignable to type (itself, subclasses, implementers), in registration order.
	[[nodiscard]] static std::vector<std::type_index> GetAllInheritedTypes(const std::type_index type) {
		return Engine::Reflection::TypeRegistry::GetAllInheritedTypes(type);
	}
	/// Runs the type's static initialiser if it has not run yet.
	static void CallStaticConstructor(const std::type_index type) {
		Engine::Reflection::TypeRegistry::CallStaticConstructor(type);
	}
	/// CallStaticConstructor on every element of GetAllInheritedTypes(type), in list order.
	static void CallStaticConstructorOfInheritedTypes(const std::type_index type) {
		Engine::Reflection::TypeRegistry::CallStaticConstructorOfInheritedTypes(type);
	}
};
} // namespace Tarvo::EngineExtensions
