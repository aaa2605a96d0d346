#pragma once

#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarvo::Core {
/// The text form of a value as the log front writes it: invariant culture, an absent value (null pointer, empty
/// optional) as nothing, booleans as "True"/"False".
template <typename T> std::string TextForm(const T& value) {
	if constexpr (std::is_same_v<T, std::nullptr_t>) {
		return {};
	} else if constexpr (std::is_same_v<T, bool>) {
		return value ? "True" : "False";
	} else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
		if constexpr (std::is_pointer_v<T>) {
			if (value == nullptr) {
				return {};
			}
		}
		return std::string(std::string_view(value));
	} else if constexpr (requires {
		                     value.has_value();
		                     *value;
	                     }) {
		return value.has_value() ? TextForm(*value) : std::string();
	} else {
		std::ostringstream stream;
		stream.imbue(std::locale::classic());
		stream << value;
		return stream.str();
	}
}

/// The text forms of all values joined in order, without separators.
template <typename... Args> std::string JoinTextForms(const Args&... args) {
	std::string joined;
	(joined.append(TextForm(args)), ...);
	return joined;
}
} // namespace Tarvo::Core
