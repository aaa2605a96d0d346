#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
/// A rotation. Angles are in degrees; the world is left-handed with Y up and Z forward, so a positive angle turns
/// clockwise when looking along the axis.
struct Quaternion {
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	float w = 1.0f;

	constexpr Quaternion() = default;
	constexpr Quaternion(const float xValue, const float yValue, const float zValue, const float wValue)
	    : x(xValue), y(yValue), z(zValue), w(wValue) {}

	static const Quaternion identity;

	/// Rotates about Z by z, then about X by x, then about Y by y (degrees).
	[[nodiscard]] static Quaternion Euler(float x, float y, float z);
	[[nodiscard]] static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
	[[nodiscard]] static Quaternion AngleAxis(float angle, const Vector3& axis);
	/// Turns Z onto forward with Y as close to up as it can; identity for a zero forward.
	[[nodiscard]] static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
	/// The rotation that turns one direction onto the other by the shortest arc.
	[[nodiscard]] static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
	/// Spherical interpolation, t clamped to [0, 1].
	[[nodiscard]] static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
	[[nodiscard]] static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
	/// Normalised linear interpolation, t clamped to [0, 1].
	[[nodiscard]] static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
	[[nodiscard]] static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
	/// Turns from towards to by at most maxDegreesDelta, never past it.
	[[nodiscard]] static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
	/// The angle between two rotations, in degrees [0, 180].
	[[nodiscard]] static float Angle(const Quaternion& a, const Quaternion& b);
	[[nodiscard]] static Quaternion Inverse(const Quaternion& rotation);
	[[nodiscard]] static Quaternion Normalize(const Quaternion& rotation);
	[[nodiscard]] static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
		return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
	}

	/// The Euler angles (degrees, each in [0, 360)) that Euler turns back into this rotation.
	[[nodiscard]] Vector3 eulerAngles() const;
	[[nodiscard]] Quaternion normalized() const { return Normalize(*this); }
	void ToAngleAxis(float& angle, Vector3& axis) const;
};

/// Applies b first, then a.
[[nodiscard]] Quaternion operator*(const Quaternion& a, const Quaternion& b);
[[nodiscard]] Vector3 operator*(const Quaternion& rotation, const Vector3& point);
/// Equal when the rotations are the same to within float precision.
[[nodiscard]] bool operator==(const Quaternion& a, const Quaternion& b);
} // namespace Engine
