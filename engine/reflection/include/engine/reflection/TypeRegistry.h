#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine::Reflection {
/// The types the program announced, standing in for a sweep over every loaded module: each type with the types it
/// can be assigned to (itself, its bases, the interfaces and marker types it implements) and its one-time static
/// initialiser. Types are listed in registration order.
///
/// A registrar object at namespace scope registers a type during static initialisation, but the linker drops an
/// object file of a static library that nothing references, registrar and all. So a package that lives in a static
/// library registers its types from a function it exports (`RegisterXTypes()`), called by whoever installs the
/// package; registering a type again is ignored, so such functions may be called more than once. Registrar objects
/// are safe in executables and object libraries only.
class TypeRegistry {
public:
	using Initialiser = void (*)();

	/// Registers T as assignable to itself and to each of Bases; initialiser runs on the first CallStaticConstructor.
	/// A type already registered keeps its first registration.
	template <typename T, typename... Bases>
	static void Register(std::string_view name, Initialiser initialiser = nullptr) {
		static_assert((std::is_base_of_v<Bases, T> && ...), "every base must be a base of the type");
		Add(typeid(T), name, {std::type_index(typeid(T)), std::type_index(typeid(Bases))...}, initialiser);
	}
	/// Every registered type assignable to type, in registration order (type itself included when registered).
	[[nodiscard]] static std::vector<std::type_index> GetAllInheritedTypes(std::type_index type);
	/// Runs the type's static initialiser unless it ran already; nothing for a type without one or not registered.
	static void CallStaticConstructor(std::type_index type);
	/// CallStaticConstructor on each of GetAllInheritedTypes(type), in that order; types registered by those
	/// initialisers are not part of the sweep.
	static void CallStaticConstructorOfInheritedTypes(std::type_index type);
	/// The registered name, empty for a type not registered.
	[[nodiscard]] static std::string NameOf(std::type_index type);

private:
	static void Add(std::type_index type, std::string_view name, std::vector<std::type_index> assignableTo,
	                Initialiser initialiser);
};

/// Registers T (assignable to Bases) when constructed; see TypeRegistry for where such objects are safe.
template <typename T, typename... Bases> struct TypeRegistrar {
	explicit TypeRegistrar(const std::string_view name, const TypeRegistry::Initialiser initialiser = nullptr) {
		TypeRegistry::Register<T, Bases...>(name, initialiser);
	}
};
} // namespace Engine::Reflection
