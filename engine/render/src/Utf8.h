#pragma once

#include <string>
#include <string_view>

namespace Engine::Detail {
/// U+FFFD, what every malformed sequence decodes to.
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
/// The code points of UTF-8 text. Malformed input (stray continuation bytes, truncated, overlong or surrogate
/// sequences, values past U+10FFFF) decodes as one replacement character per bad sequence.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
} // namespace Engine::Detail
