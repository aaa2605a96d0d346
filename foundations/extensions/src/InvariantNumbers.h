#pragma once

#include <string_view>
#include <vector>

namespace Tarvo::Core {
/// The invariant integer parse: white space around, a leading sign, decimal digits. Raises std::invalid_argument on
/// malformed text (the empty text included) and std::overflow_error outside 32 bits.
[[nodiscard]] int ParseInvariantInt(std::string_view text);
/// The invariant floating parse: '.' decimals, ',' groups in the integer part, an exponent, white space around, a
/// leading sign, "Infinity" and "NaN". Out of range gives infinity or zero. Raises std::invalid_argument.
[[nodiscard]] double ParseInvariantDouble(std::string_view text);
[[nodiscard]] float ParseInvariantFloat(std::string_view text);
/// ASCII case-insensitive equality with a lower-case word.
[[nodiscard]] bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCaseWord);
/// Every piece between separators, empty ones included.
[[nodiscard]] std::vector<std::string_view> SplitAt(std::string_view text, char separator);
} // namespace Tarvo::Core
