#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace Engine {
/// An RGBA colour in bytes, as textures and vertex colours store it.
struct Color32 {
	std::uint8_t r = 0;
	std::uint8_t g = 0;
	std::uint8_t b = 0;
	std::uint8_t a = 0;

	constexpr Color32() = default;
	constexpr Color32(const std::uint8_t red, const std::uint8_t green, const std::uint8_t blue,
	                  const std::uint8_t alpha)
	    : r(red), g(green), b(blue), a(alpha) {}
	/// Clamps each component to [0, 1] and rounds it to the nearest byte.
	Color32(const Color& color);
	[[nodiscard]] operator Color() const;

	/// Interpolates every component with t clamped to [0, 1].
	[[nodiscard]] static Color32 Lerp(const Color32& a, const Color32& b, float t);
	bool operator==(const Color32&) const = default;
};
} // namespace Engine
