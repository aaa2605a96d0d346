/*
 * Holds the two-component vector operations. Moving, damping, unsigned angles and length limits
 * are widened to Vector3, worked out there and narrowed back, so both types follow the same rules.
 * The rest is computed here on x and y, with Lerp clamping its factor before it hands over to
 * LerpUnclamped.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Engine {
const Vector2 Vector2::zero{0.0f, 0.0f};
const Vector2 Vector2::one{1.0f, 1.0f};
const Vector2 Vector2::up{0.0f, 1.0f};
const Vector2 Vector2::down{0.0f, -1.0f};
const Vector2 Vector2::left{-1.0f, 0.0f};
const Vector2 Vector2::right{1.0f, 0.0f};

float Vector2::magnitude() const {
	return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
	const float length = magnitude();
	// The 1e-5 floor keeps tiny lengths out of the division: (3, 4) gives (0.6, 0.8), (0.000001,
	// 0) gives zero.
	return length > 1e-5f ? *this / length : zero;
}

float& Vector2::operator[](const int index) {
	return index == 0 ? x : y;
}
float Vector2::operator[](const int index) const {
	return index == 0 ? x : y;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
	return (a - b).magnitude();
}
Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, const float t) {
	return LerpUnclamped(a, b, Scalar::Clamp01(t));
}
Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, const float t) {
	return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, const float maxDistanceDelta) {
	return Vector3::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            const float smoothTime, const float maxSpeed, const float deltaTime) {
	// Vector3::SmoothDamp updates the velocity through a reference, so it needs a Vector3 to write
	// to. The result is copied back for the caller to pass in again on the next step.
	Vector3 velocity = currentVelocity;
	const Vector2 result = Vector3::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
	currentVelocity = velocity;
	return result;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
	return Vector3::Angle(from, to);
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
	const float angle = Angle(from, to);
	// This is the z part of the cross product: from right to up it is 1, so the angle stays
	// positive. Parallel and opposite vectors give 0 and stay positive too.
	return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
	// Mirrors correctly only for a normal of length 1.
	return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, const float maxLength) {
	return Vector3::ClampMagnitude(vector, maxLength);
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
	return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
	return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace Engine
