#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
/// Base64 with the standard alphabet, "=" padding and no line breaks.
class Base64 {
public:
	[[nodiscard]] static std::string Encode(std::span<const uint8_t> bytes);
	/// nullopt unless the text is whole groups of four alphabet characters with padding only at the end.
	[[nodiscard]] static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
} // namespace Engine
