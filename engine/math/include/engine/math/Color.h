/*
 * Holds a colour as four floats and does arithmetic on it component by component. The operators
 * treat alpha like the other channels and do not clamp, so sums and scaled colours can leave [0,
 * 1]. A colour also converts implicitly to a Vector4 in r, g, b, a order.
 */
#pragma once

#include "engine/math/Vector4.h"

namespace Engine {
struct Color32;

/// A linear RGBA colour, components nominally in [0, 1].
struct Color {
	float r = 0.0f;
	float g = 0.0f;
	float b = 0.0f;
	float a = 0.0f;

	constexpr Color() = default;
	// Alpha defaults to 1 here but to 0 in the default constructor: Color(0, 0, 0) is opaque
	// black, Color() is fully transparent.
	constexpr Color(const float rValue, const float gValue, const float bValue, const float aValue = 1.0f)
	    : r(rValue), g(gValue), b(bValue), a(aValue) {}

	// Only declared here, because Color is still incomplete inside its own body.
	static const Color white;
	static const Color black;
	static const Color red;
	static const Color green;
	static const Color blue;
	static const Color yellow;
	static const Color cyan;
	static const Color magenta;
	static const Color gray;
	static const Color grey;
	static const Color clear;

	/// Interpolates every component with t clamped to [0, 1].
	[[nodiscard]] static Color Lerp(const Color& a, const Color& b, float t);
	[[nodiscard]] static Color LerpUnclamped(const Color& a, const Color& b, float t);
	/// Hue, saturation and value in [0, 1] to an opaque colour.
	[[nodiscard]] static Color HSVToRGB(float hue, float saturation, float value);
	static void RGBToHSV(const Color& color, float& hue, float& saturation, float& value);
	// The weights add up to 1, so white gives 1 and pure green 0.587; alpha has no part in it.
	[[nodiscard]] float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
	[[nodiscard]] float maxColorComponent() const;
	[[nodiscard]] constexpr operator Vector4() const { return {r, g, b, a}; }
	[[nodiscard]] float& operator[](int index);
	[[nodiscard]] float operator[](int index) const;
	// Compares floats exactly, so colours that differ by a rounding step are unequal.
	bool operator==(const Color&) const = default;
};

[[nodiscard]] constexpr Color operator+(const Color& x, const Color& y) {
	return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
[[nodiscard]] constexpr Color operator-(const Color& x, const Color& y) {
	return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
[[nodiscard]] constexpr Color operator*(const Color& x, const Color& y) {
	return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha too: opaque white times 0.5 has alpha 0.5.
[[nodiscard]] constexpr Color operator*(const Color& x, const float s) {
	return {x.r * s, x.g * s, x.b * s, x.a * s};
}
[[nodiscard]] constexpr Color operator/(const Color& x, const float s) {
	return {x.r / s, x.g / s, x.b / s, x.a / s};
}
} // namespace Engine
