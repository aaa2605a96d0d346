#pragma once

#include "engine/render/Display.h"

#include <array>
#include <cstdint>

namespace Engine::Testing {
/// One pixel of a frame read back, RGBA bytes.
using Rgba = std::array<std::uint8_t, 4>;

inline constexpr Rgba BLACK{0, 0, 0, 255};
inline constexpr Rgba RED{255, 0, 0, 255};
inline constexpr Rgba GREEN{0, 255, 0, 255};

/// The pixel x columns from the left and yFromBottom rows from the bottom, as screen coordinates count them.
[[nodiscard]] inline Rgba PixelAt(const RgbaImage& image, const int x, const int yFromBottom) {
	const std::uint8_t* pixel = image.At(x, image.Height - 1 - yFromBottom);
	return {pixel[0], pixel[1], pixel[2], pixel[3]};
}
} // namespace Engine::Testing
