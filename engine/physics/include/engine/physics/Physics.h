#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

#include <limits>
#include <vector>

namespace Engine {
class Collider;
class Rigidbody;
class Transform;

/// Where a ray met a collider.
struct RaycastHit {
	Vector3 point;
	/// The surface normal at point, facing the ray's origin.
	Vector3 normal;
	float distance = 0.0f;
	Collider* collider = nullptr;

	[[nodiscard]] Rigidbody* rigidbody() const;
	[[nodiscard]] Transform* transform() const;
};

/// The 3D physics world: gravity, the layer collision matrix and queries. The world steps once per fixed step on
/// its own once any physics component exists; queries see colliders where their transforms are now.
class Physics {
public:
	static constexpr int IgnoreRaycastLayer = 1 << 2;
	static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
	static constexpr int AllLayers = ~0;

	/// Metres per second squared, (0, -9.81, 0) at start.
	[[nodiscard]] static Vector3 gravity();
	static void SetGravity(const Vector3& gravity);
	/// Whether queries see triggers when asked to UseGlobal; true at start.
	[[nodiscard]] static bool queriesHitTriggers();
	static void SetQueriesHitTriggers(bool hitTriggers);

	/// Stops or restarts contacts between two layers (both orders); layers outside [0, 32) are refused with an error.
	/// Pairs already touching part without an Exit callback.
	static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
	[[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);

	/// The nearest collider of the masked layers along the ray within maxDistance; a zero direction hits nothing.
	[[nodiscard]] static bool
	Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
	        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = DefaultRaycastLayers,
	        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
	[[nodiscard]] static bool
	Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = std::numeric_limits<float>::infinity(),
	        int layerMask = DefaultRaycastLayers,
	        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
	/// As the origin-and-direction forms, along ray (a camera's ScreenPointToRay, say).
	[[nodiscard]] static bool
	Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = std::numeric_limits<float>::infinity(),
	        int layerMask = DefaultRaycastLayers,
	        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
	[[nodiscard]] static bool
	Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
	        int layerMask = DefaultRaycastLayers,
	        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
	[[nodiscard]] static std::vector<RaycastHit>
	RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
	           int layerMask = DefaultRaycastLayers,
	           QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
	/// Every collider along the ray, nearest first.
	[[nodiscard]] static std::vector<RaycastHit>
	RaycastAll(const Vector3& origin, const Vector3& direction,
	           float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = DefaultRaycastLayers,
	           QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
	/// Every collider of the masked layers touching the box, in creation order.
	[[nodiscard]] static std::vector<Collider*>
	OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation = Quaternion::identity,
	           int layerMask = AllLayers,
	           QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
};
} // namespace Engine
