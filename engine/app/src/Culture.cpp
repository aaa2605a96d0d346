/*
 * Looks up the number separators of a culture by name in a fixed table. Find scans the rows with
 * SameName and builds a Culture from the first match, so the result carries the table's spelling
 * and not the caller's; a name outside the table gives nullopt.
 */
#include "engine/app/Culture.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {
namespace {
struct KnownCulture {
	std::string_view Name;
	std::string_view DecimalSeparator;
	std::string_view GroupSeparator;
};

// Group separators are the ones phones show; the French and Russian ones are a no-break space (U+00A0).
constexpr std::array<KnownCulture, 11> KNOWN_CULTURES{{
    {"en-US", ".", ","},
    {"en-GB", ".", ","},
    {"fr-FR", ",", "\xc2\xa0"},
    {"de-DE", ",", "."},
    {"it-IT", ",", "."},
    {"es-ES", ",", "."},
    {"pt-BR", ",", "."},
    {"pt-PT", ",", "\xc2\xa0"},
    {"ru-RU", ",", "\xc2\xa0"},
    {"zh-CN", ".", ","},
    {"zh-TW", ".", ","},
}};

// Whole names must match, since std::equal with both ends is false for unequal lengths: "fr_fr"
// matches "fr-FR", "fr" does not.
bool SameName(const std::string_view known, const std::string_view asked) {
	return std::equal(known.begin(), known.end(), asked.begin(), asked.end(), [](const char k, const char a) {
		const char normalised = a == '_' ? '-' : a;
		// std::tolower is undefined for negative values, hence the casts.
		return std::tolower(static_cast<unsigned char>(k)) == std::tolower(static_cast<unsigned char>(normalised));
	});
}
} // namespace

Culture Culture::Invariant() {
	return Culture{};
}

std::optional<Culture> Culture::Find(const std::string_view name) {
	for (const KnownCulture& known : KNOWN_CULTURES) {
		if (SameName(known.Name, name)) {
			return Culture{std::string(known.Name), std::string(known.DecimalSeparator),
			               std::string(known.GroupSeparator)};
		}
	}
	return std::nullopt;
}
} // namespace Engine
