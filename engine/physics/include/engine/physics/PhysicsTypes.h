#pragma once

#include <cstdint>

namespace Engine {
/// How AddForce and AddTorque read their vector.
enum class ForceMode {
	/// A force in newtons, applied over the next step (scaled by mass).
	Force = 0,
	/// An impulse in newton-seconds, applied at once at the next step.
	Impulse = 1,
	/// A change of velocity, regardless of mass.
	VelocityChange = 2,
	/// An acceleration over the next step, regardless of mass.
	Acceleration = 5,
};

enum class CollisionDetectionMode {
	Discrete = 0,
	Continuous = 1,
	ContinuousDynamic = 2,
	ContinuousSpeculative = 3,
};

/// Axes a rigid body may not move or turn along; flags, combine with |.
enum class RigidbodyConstraints : std::uint32_t {
	None = 0,
	FreezePositionX = 2,
	FreezePositionY = 4,
	FreezePositionZ = 8,
	FreezeRotationX = 16,
	FreezeRotationY = 32,
	FreezeRotationZ = 64,
	FreezePosition = 14,
	FreezeRotation = 112,
	FreezeAll = 126,
};

[[nodiscard]] constexpr RigidbodyConstraints operator|(const RigidbodyConstraints a, const RigidbodyConstraints b) {
	return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(const RigidbodyConstraints value, const RigidbodyConstraints flag) {
	return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

/// Accepted and kept; transforms always show the last step's placement (nothing renders between steps yet).
enum class RigidbodyInterpolation {
	None = 0,
	Interpolate = 1,
	Extrapolate = 2,
};

/// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction {
	UseGlobal = 0,
	Ignore = 1,
	Collide = 2,
};
} // namespace Engine
