#pragma once

#include <string>
#include <string_view>

namespace Tarvo::Localization::Detail {
/// Letter case of UTF-8 text for the scripts the game's languages use (ASCII, Latin-1, Latin Extended-A, Greek,
/// Cyrillic); other characters and malformed bytes pass through unchanged.
[[nodiscard]] std::string ToUpperUtf8(std::string_view text);
[[nodiscard]] std::string ToLowerUtf8(std::string_view text);
/// Bytes of the first UTF-8 character (1 for a malformed lead byte, 0 for empty text).
[[nodiscard]] size_t FirstCharacterLength(std::string_view text);
} // namespace Tarvo::Localization::Detail
