#pragma once

#include <string>
#include <string_view>

namespace Tarvo::Controls::Detail {
/// text with every character but ASCII letters, digits, "-" and "_" dropped: what a sequence id may hold, so that
/// its file stays a plain name inside the data folder.
[[nodiscard]] inline std::string SequenceIdCharacters(const std::string_view text) {
	std::string kept;
	for (const char c : text) {
		if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
			kept.push_back(c);
		}
	}
	return kept;
}
} // namespace Tarvo::Controls::Detail
