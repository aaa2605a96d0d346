#pragma once

#include <cstddef>
#include <string_view>

namespace Tarvo::Math {
/// Whether a code point is a decimal digit of any script the 16-bit Unicode range holds, as character tables class
/// them (so Arabic-Indic and full-width digits count, and then fail in the number readers below).
[[nodiscard]] bool IsDecimalDigit(char32_t codePoint);
/// The code point starting at text[at] and its length in bytes; a malformed UTF-8 byte reads as itself, length 1.
[[nodiscard]] char32_t DecodeCodePoint(std::string_view text, std::size_t at, std::size_t& length);

// The invariant-culture number readers, cut down to the texts a formula's number buffer can hold: ASCII digits and
// points. Anything else throws std::invalid_argument.
/// "" → 0; an integer too large for 32 bits throws std::out_of_range.
[[nodiscard]] int ToInt(std::string_view text);
/// "" → 0; "1." and ".5" read as 1 and 0.5; too many digits give an infinity, too small a fraction 0.
[[nodiscard]] float ToFloat(std::string_view text);
} // namespace Tarvo::Math
