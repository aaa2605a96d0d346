/*
 * Provides the float vector that the rest of the math code passes around by value or const
 * reference. Arithmetic builds new vectors through the free operators, while the compound
 * operators change the object in place. Length queries all rest on sqrMagnitude: magnitude takes
 * its root, normalized divides by that, and Distance measures a difference the same way. Nothing
 * here throws or asserts, so degenerate input shows up as a zero vector from normalized or as
 * infinities and NaN from division.
 */
#pragma once

#include "engine/math/Scalar.h"

#include <cmath>

namespace Engine {
/// A point or direction in the left-handed, Y-up, Z-forward world space.
struct Vector3 {
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;

	constexpr Vector3() = default;
	constexpr Vector3(const float xValue, const float yValue, const float zValue) : x(xValue), y(yValue), z(zValue) {}
	// Leaves z at its default of 0, so a planar value lies in the XY plane.
	constexpr Vector3(const float xValue, const float yValue) : x(xValue), y(yValue) {}

	static const Vector3 zero;
	static const Vector3 one;
	static const Vector3 up;
	static const Vector3 down;
	static const Vector3 left;
	static const Vector3 right;
	static const Vector3 forward;
	static const Vector3 back;

	// The small helpers are defined here so that hot loops (path sampling, movement) inline them.
	[[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
	// Skips the square root, so compare it with a squared limit: for a range of 5, test against
	// 25.
	[[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
	/// This vector scaled to length 1; zero when it is too short to have a direction.
	[[nodiscard]] Vector3 normalized() const;
	// Changes this vector, unlike the static overload, which returns a copy. A vector of length
	// 1e-5 or less becomes zero instead of keeping its old value.
	void Normalize() { *this = normalized(); }
	[[nodiscard]] float& operator[](int index);
	[[nodiscard]] float operator[](int index) const;

	[[nodiscard]] static constexpr float Dot(const Vector3& a, const Vector3& b) {
		return a.x * b.x + a.y * b.y + a.z * b.z;
	}
	// Operand order sets the sign: Cross((1, 0, 0), (0, 1, 0)) is (0, 0, 1), and swapping the two
	// gives (0, 0, -1). Parallel inputs give zero, which Quaternion::LookRotation uses to detect
	// an unusable up vector.
	[[nodiscard]] static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
		return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
	}
	[[nodiscard]] static float Distance(const Vector3& a, const Vector3& b);
	[[nodiscard]] static Vector3 Normalize(const Vector3& value) { return value.normalized(); }
	/// Interpolates with t clamped to [0, 1].
	[[nodiscard]] static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
	[[nodiscard]] static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
	/// Moves current towards target by at most maxDistanceDelta, never past it.
	[[nodiscard]] static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
	[[nodiscard]] static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
	                                        float smoothTime, float maxSpeed, float deltaTime);
	[[nodiscard]] static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
	[[nodiscard]] static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
	[[nodiscard]] static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
	/// The unsigned angle between two directions, in degrees [0, 180].
	[[nodiscard]] static float Angle(const Vector3& from, const Vector3& to);
	/// The angle from one direction to another around axis, in degrees (-180, 180].
	[[nodiscard]] static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
	[[nodiscard]] static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
	[[nodiscard]] static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
		return {a.x * b.x, a.y * b.y, a.z * b.z};
	}
	[[nodiscard]] static Vector3 Min(const Vector3& a, const Vector3& b);
	[[nodiscard]] static Vector3 Max(const Vector3& a, const Vector3& b);

	constexpr Vector3& operator+=(const Vector3& other) {
		x += other.x;
		y += other.y;
		z += other.z;
		return *this;
	}
	constexpr Vector3& operator-=(const Vector3& other) {
		x -= other.x;
		y -= other.y;
		z -= other.z;
		return *this;
	}
	constexpr Vector3& operator*=(const float scale) {
		x *= scale;
		y *= scale;
		z *= scale;
		return *this;
	}
	// The divisor is taken by value, so v /= v.x divides all three components by the old x even
	// though x is overwritten first. A zero divisor is not checked and yields infinities or NaN.
	constexpr Vector3& operator/=(const float scale) {
		x /= scale;
		y /= scale;
		z /= scale;
		return *this;
	}
};

[[nodiscard]] constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
	return {a.x + b.x, a.y + b.y, a.z + b.z};
}
[[nodiscard]] constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
	return {a.x - b.x, a.y - b.y, a.z - b.z};
}
[[nodiscard]] constexpr Vector3 operator-(const Vector3& a) {
	return {-a.x, -a.y, -a.z};
}
[[nodiscard]] constexpr Vector3 operator*(const Vector3& a, const float s) {
	return {a.x * s, a.y * s, a.z * s};
}
[[nodiscard]] constexpr Vector3 operator*(const float s, const Vector3& a) {
	return {a.x * s, a.y * s, a.z * s};
}
[[nodiscard]] constexpr Vector3 operator/(const Vector3& a, const float s) {
	return {a.x / s, a.y / s, a.z / s};
}
inline Vector3 Vector3::normalized() const {
	// Below this length the components are mostly rounding noise, and dividing by it would blow
	// them up into an arbitrary direction.
	constexpr float NORMALIZE_EPSILON = 1e-5f;
	const float length = magnitude();
	// For (3, 0, 4) the length is 5 and the result (0.6, 0, 0.8). A NaN length fails the
	// comparison and also gives zero, so callers can test the result for zero to spot an unusable
	// direction.
	return length > NORMALIZE_EPSILON ? *this / length : zero;
}
inline float Vector3::Distance(const Vector3& a, const Vector3& b) {
	return (a - b).magnitude();
}
inline Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, const float t) {
	return LerpUnclamped(a, b, Scalar::Clamp01(t));
}
inline Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, const float t) {
	// Outside [0, 1] this extrapolates: from 0 to 10 with t = 1.5 gives 15. At t = 1 rounding can
	// leave the result slightly off b.
	return a + (b - a) * t;
}

/// Equal when closer than 1e-5, as the engine's vectors compare.
[[nodiscard]] constexpr bool operator==(const Vector3& a, const Vector3& b) {
	// The limit is 1e-5 squared, which avoids a root. Differences of 6e-6 on two axes sum to
	// 7.2e-11 and count as equal; 8e-6 on both gives 1.28e-10 and does not. Such equality is not
	// transitive, so it does not suit hashing or ordered lookups. NaN components never compare
	// equal.
	return (a - b).sqrMagnitude() < 1e-10f;
}
} // namespace Engine
