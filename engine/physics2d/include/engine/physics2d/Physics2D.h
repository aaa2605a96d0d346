#pragma once

#include "engine/math/Vector2.h"

#include <limits>

namespace Engine {
class Collider2D;

/// Where a 2D ray met a collider; false when it met nothing.
struct RaycastHit2D {
	Vector2 point;
	Vector2 normal;
	float distance = 0.0f;
	Collider2D* collider = nullptr;

	[[nodiscard]] explicit operator bool() const { return collider != nullptr; }
};

/// The 2D physics world; it steps once per fixed step on its own once any 2D physics component exists. Trigger and
/// collision callbacks of a step are delivered after it, in the physics callback phase.
class Physics2D {
public:
	static constexpr int AllLayers = ~0;

	/// Units per second squared, (0, -9.81) at start.
	[[nodiscard]] static Vector2 gravity();
	static void SetGravity(const Vector2& gravity);
	/// Whether colliders of the two layers (0 to 31) meet: with ignore they pass through each other and raise no
	/// trigger or collision callbacks, from the next step on. Every pair meets at start.
	static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
	[[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);
	/// The nearest collider of the masked layers along the ray within distance, triggers included; colliders as of
	/// the last step.
	[[nodiscard]] static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
	                                          float distance = std::numeric_limits<float>::infinity(),
	                                          int layerMask = AllLayers);
};
} // namespace Engine
