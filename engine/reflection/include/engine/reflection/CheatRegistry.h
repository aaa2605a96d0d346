#pragma once

#include "engine/reflection/CheatArgument.h"
#include "engine/reflection/CheatAttributeBase.h"
#include "engine/reflection/StaticOperation.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Reflection {
/// The static operations declared as developer cheats, per code module, standing in for a sweep over the loaded
/// modules for operations carrying a cheat declaration: a module counts as loaded once something registered under
/// it, its types come in the order of their first registration and each type's operations in registration order.
///
/// A module registers its cheats from its install function (see TypeRegistry for why not from static objects):
///
///     void InstallAudioCheats() {
///         Engine::Reflection::CheatRegistry::Register("Tarvo.AudioManager.Cheats", "AudioCheats", "ToggleAmbience",
///             Engine::Reflection::ToggleCheatAttribute("Enable ambience sounds", true), &AudioCheats::ToggleAmbience);
///     }
///
/// The operation's parameters must fit the declaration's kind: none for CheatAttribute and DoOnceCheatAttribute,
/// one bool for ToggleCheatAttribute, one `const T&` of the declared asset type for DropdownCheatAttribute, one
/// std::int32_t for the integer forms of SliderCheatAttribute and SelectionCheatAttribute and one float for their
/// float forms. Main thread only.
class CheatRegistry {
public:
	/// Registers operation (of the type typeFullName, dotted, in module) as the cheat declaration describes. A
	/// declaration that does not fit the operation's parameters is refused with an error naming the operation, and
	/// false is returned; registering the same module, type and operation again is ignored (true).
	template <typename Declaration, typename... Args>
	requires std::derived_from<Declaration, CheatAttributeBase>
	static bool Register(std::string_view module, std::string_view typeFullName, std::string_view operationName,
	                     const Declaration& declaration, void (*operation)(Args...)) {
		return Add(StaticOperation{std::string(module),
		                           std::string(typeFullName),
		                           std::string(operationName),
		                           std::make_shared<const Declaration>(declaration),
		                           {std::type_index(typeid(ParameterType<Args>))...},
		                           MakeInvoker(operation)});
	}

	/// The loaded modules' names, in the order each first registered something.
	[[nodiscard]] static std::vector<std::string> Modules();
	/// The types of module that registered operations, in the order of their first registration.
	[[nodiscard]] static std::vector<std::string> TypesOf(std::string_view module);
	/// The operations of one type of module, in registration order.
	[[nodiscard]] static std::vector<StaticOperation> OperationsOf(std::string_view module,
	                                                               std::string_view typeFullName);

	/// Forgets every registration; for tests.
	static void ResetForTests();

private:
	template <typename Arg> using ParameterType = std::remove_cvref_t<Arg>;

	template <typename Arg> static constexpr bool IsCheatParameter() {
		using P = ParameterType<Arg>;
		if constexpr (std::is_same_v<P, bool> || std::is_same_v<P, std::int32_t> || std::is_same_v<P, float>) {
			return std::is_same_v<Arg, P>;
		} else {
			// A data asset arrives by reference to the object the resources cache owns.
			return std::is_class_v<P> && std::is_same_v<Arg, const P&>;
		}
	}

	template <typename Arg> static decltype(auto) ArgumentAs(const CheatArgument& argument) {
		using P = ParameterType<Arg>;
		if constexpr (std::is_same_v<P, bool> || std::is_same_v<P, std::int32_t> || std::is_same_v<P, float>) {
			if (const P* value = std::get_if<P>(&argument)) {
				return *value;
			}
			throw std::invalid_argument(ConversionFailure(argument, typeid(P)));
		} else {
			const DataAssetReference* asset = std::get_if<DataAssetReference>(&argument);
			if (asset == nullptr || asset->Type != std::type_index(typeid(P)) || asset->Asset == nullptr) {
				throw std::invalid_argument(ConversionFailure(argument, typeid(P)));
			}
			return *static_cast<const P*>(asset->Asset);
		}
	}

	template <typename... Args> static StaticOperation::Invoker MakeInvoker(void (*operation)(Args...)) {
		static_assert((IsCheatParameter<Args>() && ...),
		              "a cheat takes nothing, or one bool, std::int32_t, float or const data asset reference");
		return [operation](const std::span<const CheatArgument> arguments) {
			if (arguments.size() != sizeof...(Args)) {
				throw std::invalid_argument("Parameter count mismatch.");
			}
			[&]<std::size_t... I>(std::index_sequence<I...>) {
				operation(ArgumentAs<Args>(arguments[I])...);
			}
			(std::index_sequence_for<Args...>{});
		};
	}

	/// The platform's text for an argument that cannot become a parameter of type target.
	[[nodiscard]] static std::string ConversionFailure(const CheatArgument& argument, std::type_index target);
	static bool Add(StaticOperation operation);
};
} // namespace Engine::Reflection
