#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
/// A point or direction in the plane (screen and UI space, 2D physics).
struct Vector2 {
	float x = 0.0f;
	float y = 0.0f;

	constexpr Vector2() = default;
	constexpr Vector2(const float xValue, const float yValue) : x(xValue), y(yValue) {}
	/// Drops z.
	constexpr Vector2(const Vector3& value) : x(value.x), y(value.y) {}
	/// Widens with z = 0.
	constexpr operator Vector3() const { return {x, y, 0.0f}; }

	static const Vector2 zero;
	static const Vector2 one;
	static const Vector2 up;
	static const Vector2 down;
	static const Vector2 left;
	static const Vector2 right;

	[[nodiscard]] float magnitude() const;
	[[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
	/// This vector scaled to length 1; zero when it is too short to have a direction.
	[[nodiscard]] Vector2 normalized() const;
	void Normalize() { *this = normalized(); }
	[[nodiscard]] float& operator[](int index);
	[[nodiscard]] float operator[](int index) const;

	[[nodiscard]] static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
	[[nodiscard]] static float Distance(const Vector2& a, const Vector2& b);
	/// Interpolates with t clamped to [0, 1].
	[[nodiscard]] static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
	[[nodiscard]] static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
	[[nodiscard]] static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
	[[nodiscard]] static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
	                                        float smoothTime, float maxSpeed, float deltaTime);
	/// The unsigned angle between two directions, in degrees [0, 180].
	[[nodiscard]] static float Angle(const Vector2& from, const Vector2& to);
	/// The angle from one direction to the other, counter-clockwise positive, in degrees (-180, 180].
	[[nodiscard]] static float SignedAngle(const Vector2& from, const Vector2& to);
	/// The direction turned 90 degrees counter-clockwise.
	[[nodiscard]] static constexpr Vector2 Perpendicular(const Vector2& direction) {
		return {-direction.y, direction.x};
	}
	[[nodiscard]] static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
	[[nodiscard]] static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
	[[nodiscard]] static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
	[[nodiscard]] static Vector2 Min(const Vector2& a, const Vector2& b);
	[[nodiscard]] static Vector2 Max(const Vector2& a, const Vector2& b);

	constexpr Vector2& operator+=(const Vector2& other) {
		x += other.x;
		y += other.y;
		return *this;
	}
	constexpr Vector2& operator-=(const Vector2& other) {
		x -= other.x;
		y -= other.y;
		return *this;
	}
	constexpr Vector2& operator*=(const float scale) {
		x *= scale;
		y *= scale;
		return *this;
	}
	constexpr Vector2& operator/=(const float scale) {
		x /= scale;
		y /= scale;
		return *this;
	}
};

[[nodiscard]] constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
	return {a.x + b.x, a.y + b.y};
}
[[nodiscard]] constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
	return {a.x - b.x, a.y - b.y};
}
[[nodiscard]] constexpr Vector2 operator-(const Vector2& a) {
	return {-a.x, -a.y};
}
[[nodiscard]] constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
	return {a.x * b.x, a.y * b.y};
}
[[nodiscard]] constexpr Vector2 operator*(const Vector2& a, const float s) {
	return {a.x * s, a.y * s};
}
[[nodiscard]] constexpr Vector2 operator*(const float s, const Vector2& a) {
	return {a.x * s, a.y * s};
}
[[nodiscard]] constexpr Vector2 operator/(const Vector2& a, const float s) {
	return {a.x / s, a.y / s};
}
/// Equal when closer than 1e-5, as the engine's vectors compare.
[[nodiscard]] constexpr bool operator==(const Vector2& a, const Vector2& b) {
	return (a - b).sqrMagnitude() < 1e-10f;
}
} // namespace Engine
