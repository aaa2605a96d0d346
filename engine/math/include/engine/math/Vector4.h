/*
 * Supplies a four-float value that converts implicitly to and from Vector3, so either can be
 * handed to code expecting the other. Widening sets w to 0 and narrowing discards it without
 * dividing, which means a projected point must be divided by w before it is narrowed. The
 * operators treat w like the other components.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
/// Four components: homogeneous points, shader parameters, packed values.
struct Vector4 {
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	// With w = 0 a matrix translation has no effect; a position needs an explicit 1, as
	// Matrix4x4::MultiplyPoint passes.
	float w = 0.0f;

	constexpr Vector4() = default;
	constexpr Vector4(const float xValue, const float yValue, const float zValue, const float wValue)
	    : x(xValue), y(yValue), z(zValue), w(wValue) {}
	/// Widens with w = 0.
	constexpr Vector4(const Vector3& value) : x(value.x), y(value.y), z(value.z) {}
	/// Drops w.
	constexpr operator Vector3() const { return {x, y, z}; }

	static const Vector4 zero;
	static const Vector4 one;

	[[nodiscard]] float magnitude() const;
	// Includes w, so (3, 0, 4) with w = 1 gives 26, not 25.
	[[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
	[[nodiscard]] Vector4 normalized() const;
	[[nodiscard]] float& operator[](int index);
	[[nodiscard]] float operator[](int index) const;

	[[nodiscard]] static constexpr float Dot(const Vector4& a, const Vector4& b) {
		return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
	}
	/// Interpolates with t clamped to [0, 1].
	[[nodiscard]] static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
};

[[nodiscard]] constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
	return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
[[nodiscard]] constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
	return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
[[nodiscard]] constexpr Vector4 operator*(const Vector4& a, const float s) {
	return {a.x * s, a.y * s, a.z * s, a.w * s};
}
[[nodiscard]] constexpr Vector4 operator/(const Vector4& a, const float s) {
	return {a.x / s, a.y / s, a.z / s, a.w / s};
}
[[nodiscard]] constexpr bool operator==(const Vector4& a, const Vector4& b) {
	// Same 1e-5 distance rule as Vector3, with a difference in w counting too.
	return (a - b).sqrMagnitude() < 1e-10f;
}
} // namespace Engine
