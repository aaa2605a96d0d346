/*
 * Converts between float colours and four-byte ones, and blends the byte form directly. Converting
 * to bytes clamps and rounds, so a byte colour turned into floats and back keeps its values.
 */
#include "engine/math/Color32.h"

#include "engine/math/Scalar.h"

#include <cmath>

namespace Engine {
namespace {
std::uint8_t ToByte(const float component) {
	// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
	return static_cast<std::uint8_t>(std::lround(Scalar::Clamp01(component) * 255.0f));
}
std::uint8_t LerpByte(const std::uint8_t a, const std::uint8_t b, const float t) {
	// The cast truncates, so halfway from 0 to 255 is 127. It needs t within [0, 1], which Lerp
	// ensures, or the result might not fit a byte.
	return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
}
} // namespace

Color32::Color32(const Color& color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color32::operator Color() const {
	return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
	        static_cast<float>(a) / 255.0f};
}

Color32 Color32::Lerp(const Color32& a, const Color32& b, const float t) {
	const float clamped = Scalar::Clamp01(t);
	return {LerpByte(a.r, b.r, clamped), LerpByte(a.g, b.g, clamped), LerpByte(a.b, b.b, clamped),
	        LerpByte(a.a, b.a, clamped)};
}
} // namespace Engine
