#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
/// The number conventions of a device culture, for formatting helpers that show numbers to the player.
/// Authored data and stored values never use it: they are always in the invariant culture.
struct Culture {
	/// The culture's name ("fr-FR"); empty for the invariant culture.
	std::string Name;
	std::string DecimalSeparator = ".";
	std::string GroupSeparator = ",";

	/// '.' decimals, ',' groups.
	[[nodiscard]] static Culture Invariant();
	/// A known culture by name ("fr-FR", "de-DE", "en-US"; letter case and '_' for '-' accepted), none when unknown.
	[[nodiscard]] static std::optional<Culture> Find(std::string_view name);
	[[nodiscard]] bool IsInvariant() const { return Name.empty(); }
};
} // namespace Engine
