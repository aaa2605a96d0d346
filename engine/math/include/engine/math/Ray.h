#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
/// A half-line from origin along a unit direction.
struct Ray {
	Vector3 origin;
	Vector3 direction = Vector3::forward;

	constexpr Ray() = default;
	/// The direction is normalised.
	Ray(const Vector3& originValue, const Vector3& directionValue);

	/// The point distance units along the ray.
	[[nodiscard]] Vector3 GetPoint(const float distance) const { return origin + direction * distance; }
};
} // namespace Engine
