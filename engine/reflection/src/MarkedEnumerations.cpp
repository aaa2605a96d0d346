/*
 * Stores enumerations under a module and a marker type, and turns plain numbers into values that
 * carry a member's name. All functions share one registry object, which also holds the main
 * module's name. Searches run from the front and stop at the first match, so registration order
 * decides which entry answers.
 */
#include "engine/reflection/MarkedEnumerations.h"

#include <algorithm>

namespace Engine::Reflection {
namespace {
constexpr std::string_view DEFAULT_MAIN_MODULE = "Mirrowick.Brenk";

struct Registry {
	std::vector<MarkedEnumeration> Enumerations;
	std::string MainModule{DEFAULT_MAIN_MODULE};
};

// Built on first use: registrations may run during static initialisation.
Registry& TheRegistry() {
	static Registry registry;
	return registry;
}
} // namespace

void MarkedEnumerations::Add(MarkedEnumeration enumeration) {
	std::vector<MarkedEnumeration>& all = TheRegistry().Enumerations;
	// The module is not part of the identity: the same type under the same marker is ignored even
	// for another module, while a second marker makes a second entry.
	const bool known = std::any_of(all.begin(), all.end(), [&enumeration](const MarkedEnumeration& e) {
		return e.Type == enumeration.Type && e.Marker == enumeration.Marker;
	});
	if (!known) {
		all.push_back(std::move(enumeration));
	}
}

std::optional<MarkedEnumeration> MarkedEnumerations::FindFirst(const std::string_view module,
                                                               const std::type_index marker) {
	for (const MarkedEnumeration& enumeration : TheRegistry().Enumerations) {
		if (enumeration.Module == module && enumeration.Marker == marker) {
			return enumeration;
		}
	}
	return std::nullopt;
}

// A module counts as loaded once an enumeration is registered under its name; the operating system
// is not asked.
bool MarkedEnumerations::IsModuleLoaded(const std::string_view module) {
	const std::vector<MarkedEnumeration>& all = TheRegistry().Enumerations;
	return std::any_of(all.begin(), all.end(), [module](const MarkedEnumeration& e) { return e.Module == module; });
}

EnumeratedValue MarkedEnumerations::ValueOf(const std::type_index type, const std::int64_t number) {
	// The marker is not considered here, so a type registered under two markers takes its names
	// from the earlier entry.
	for (const MarkedEnumeration& enumeration : TheRegistry().Enumerations) {
		if (enumeration.Type == type) {
			return ValueOf(enumeration, number);
		}
	}
	return EnumeratedValue{type, number, std::to_string(number)};
}

EnumeratedValue MarkedEnumerations::ValueOf(const MarkedEnumeration& enumeration, const std::int64_t number) {
	// When two members share a number, the one listed first gives the name.
	const auto member = std::find_if(enumeration.Values.begin(), enumeration.Values.end(),
	                                 [number](const EnumerationValue& value) { return value.Number == number; });
	return EnumeratedValue{enumeration.Type, number,
	                       member != enumeration.Values.end() ? member->Name : std::to_string(number)};
}

// The reference is to the stored string itself, so a later SetMainModuleName or ResetForTests
// changes what it reads.
const std::string& MarkedEnumerations::MainModuleName() {
	return TheRegistry().MainModule;
}

void MarkedEnumerations::SetMainModuleName(std::string name) {
	TheRegistry().MainModule = std::move(name);
}

void MarkedEnumerations::ResetForTests() {
	// Replacing the whole object also brings back the default main module name.
	TheRegistry() = Registry{};
}
} // namespace Engine::Reflection
