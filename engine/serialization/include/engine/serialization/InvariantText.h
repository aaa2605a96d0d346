#pragma once

#include <string_view>

namespace Engine {
/// White space as the invariant number and decimal parsers skip it around a number: the space and the ASCII
/// controls from tab to carriage return.
struct InvariantText {
	[[nodiscard]] static constexpr bool IsWhiteSpace(const char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

	/// The text without its white space around.
	[[nodiscard]] static constexpr std::string_view TrimWhiteSpace(std::string_view text) {
		while (!text.empty() && IsWhiteSpace(text.front())) {
			text.remove_prefix(1);
		}
		while (!text.empty() && IsWhiteSpace(text.back())) {
			text.remove_suffix(1);
		}
		return text;
	}
};
} // namespace Engine
