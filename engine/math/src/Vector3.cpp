/*
 * Implements the three-component vector operations, several of which Vector2 also relies on.
 * SmoothDamp builds on ClampMagnitude, ProjectOnPlane on Project, and SignedAngle on Angle. Apart
 * from the velocity that SmoothDamp updates for its caller, and the component reference from the
 * writable index operator, results are returned by value.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Engine {
const Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
const Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
const Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
const Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
const Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
const Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
const Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
const Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

float& Vector3::operator[](const int index) {
	return index == 0 ? x : (index == 1 ? y : z);
}
float Vector3::operator[](const int index) const {
	return index == 0 ? x : (index == 1 ? y : z);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, const float maxDistanceDelta) {
	const Vector3 toTarget = target - current;
	const float distance = toTarget.magnitude();
	// The zero test matters when maxDistanceDelta is negative, as the first test then fails at
	// distance 0 and the division below would be 0/0.
	if (distance <= maxDistanceDelta || distance == 0.0f) {
		return target;
	}
	return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            const float smoothTime, const float maxSpeed, const float deltaTime) {
	// The length limit applies to the whole change, so the damping is done on the vector, not per axis.
	const float clampedTime = Scalar::Max(0.0001f, smoothTime);
	const float omega = 2.0f / clampedTime;
	const float x = omega * deltaTime;
	// Approximates exp(-x) without calling it: x = 0.1333 gives about 0.8753.
	const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
	// Limits the gap to what maxSpeed covers in the smoothing time. The target is then shifted to
	// match, so a far target pulls no harder than one at that limit.
	const Vector3 change = ClampMagnitude(current - target, maxSpeed * clampedTime);
	const Vector3 clampedTarget = current - change;
	const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
	// Must follow temp, which needs the velocity from before this step.
	currentVelocity = (currentVelocity - omega * temp) * decay;
	Vector3 output = clampedTarget + (change + temp) * decay;
	// A positive product means the output has passed the real target, so it snaps there and stops.
	if (Dot(target - current, output - target) > 0.0f) {
		output = target;
		currentVelocity = zero;
	}
	return output;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
	const float sqrLength = onNormal.sqrMagnitude();
	if (sqrLength < Scalar::Epsilon) {
		return zero;
	}
	// Dividing by the squared length lets onNormal have any usable length: (1, 2, 3) onto (0, 2,
	// 0) gives (0, 2, 0).
	return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
	return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
	return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
	const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
	if (denominator < 1e-15f) {
		return 0.0f;
	}
	// Rounding can push the quotient just past 1, where acos returns NaN, hence the clamp.
	return std::acos(Scalar::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Scalar::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
	const float angle = Angle(from, to);
	return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, const float maxLength) {
	const float sqrLength = vector.sqrMagnitude();
	// Comparing squares avoids a root for short vectors. (0, 6, 8) limited to 5 has 100 > 25 and
	// becomes (0, 3, 4).
	if (sqrLength > maxLength * maxLength) {
		return vector / std::sqrt(sqrLength) * maxLength;
	}
	return vector;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
	return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
	return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
} // namespace Engine
