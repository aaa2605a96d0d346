#pragma once

#include <string>
#include <string_view>

namespace Engine {
/// U+FFFD, what every malformed sequence decodes to.
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
/// The code points of UTF-8 text. Malformed input (stray continuation bytes, truncated, overlong or surrogate
/// sequences, values past U+10FFFF) decodes as one replacement character per bad sequence.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
/// The UTF-8 form of code points; a value that is no scalar value (a surrogate half, past U+10FFFF) is written as
/// the replacement character.
[[nodiscard]] std::string EncodeUtf8(std::u32string_view codePoints);
} // namespace Engine
