#pragma once

#include "engine/reflection/EnumeratedValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine::Reflection {
/// One member of a registered enumeration.
struct EnumerationValue {
	std::string Name;
	std::int64_t Number = 0;
	bool operator==(const EnumerationValue&) const = default;
};

/// An enumeration carrying a marker attribute, as a code module declares it.
struct MarkedEnumeration {
	/// The code module declaring it ("Tarvo.LevelBuilder.Demo").
	std::string Module;
	/// The dotted full type name ("Tarvo.LevelBuilder.Demo.LevelBrickTypes").
	std::string FullName;
	std::type_index Marker = typeid(void);
	std::type_index Type = typeid(void);
	/// The members in declaration order.
	std::vector<EnumerationValue> Values;
};

/// The enumerations marked by attribute, per code module, standing in for a sweep over the loaded modules' types: a
/// module is loaded here once something registered under it, and its types are in registration order. Packages in
/// static libraries register from an exported function (see TypeRegistry for why).
class MarkedEnumerations {
public:
	/// Registers Enum as carrying the attribute Marker; registering the same pair again is ignored.
	template <typename Marker, typename Enum>
	static void Register(std::string_view module, std::string_view fullName, std::vector<EnumerationValue> values) {
		Add(MarkedEnumeration{std::string(module), std::string(fullName), typeid(Marker), typeid(Enum),
		                      std::move(values)});
	}
	/// The first enumeration of module, in registration order, that carries Marker; none when there is none or the
	/// module is not loaded.
	template <typename Marker>
	[[nodiscard]] static std::optional<MarkedEnumeration> FindFirst(std::string_view module) {
		return FindFirst(module, typeid(Marker));
	}
	[[nodiscard]] static std::optional<MarkedEnumeration> FindFirst(std::string_view module, std::type_index marker);
	[[nodiscard]] static bool IsModuleLoaded(std::string_view module);

	/// value as an enumerated value, named by its member in the registration of Enum (any marker), or by its decimal
	/// digits when Enum is not registered or has no member of that number.
	template <typename Enum> [[nodiscard]] static EnumeratedValue ValueOf(const Enum value) {
		return ValueOf(typeid(Enum), static_cast<std::int64_t>(value));
	}
	[[nodiscard]] static EnumeratedValue ValueOf(std::type_index type, std::int64_t number);
	/// The value of enumeration whose number is number, without a range check: named by its decimal digits when no
	/// member has it.
	[[nodiscard]] static EnumeratedValue ValueOf(const MarkedEnumeration& enumeration, std::int64_t number);

	/// The name of the game's main code module, "Mirrowick.Brenk" unless set.
	[[nodiscard]] static const std::string& MainModuleName();
	static void SetMainModuleName(std::string name);

	/// Forgets every registration and the main module's name; for tests.
	static void ResetForTests();

private:
	static void Add(MarkedEnumeration enumeration);
};
} // namespace Engine::Reflection
