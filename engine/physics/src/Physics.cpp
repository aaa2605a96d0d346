/*
 * Answers ray and box queries and passes the global settings on to PhysicsWorld. Both kinds of
 * query start from QueryCandidates, which brings the colliders up to date and filters them by
 * layer and trigger rule. The Raycast and RaycastAll overloads all end in CastRay, which tests the
 * ray against each candidate and sorts the hits, while OverlapBox compares bounding boxes before
 * it asks Bullet for contacts. Each query walks the candidates one by one, so its cost grows with
 * their number.
 */
#include "engine/physics/Physics.h"

#include "BulletConvert.h"
#include "PhysicsWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Bullet loses precision on very long rays; nothing in a scene is this far away.
constexpr float LONGEST_RAY = 100000.0f;

bool IsLayer(const int layer) {
	return layer >= 0 && layer < 32;
}

bool Sees(const Collider& collider, const int layerMask, const QueryTriggerInteraction interaction) {
	const int layer = collider.sceneObject().layer();
	// The range check comes first because shifting by 32 or more, or by a negative count, is
	// undefined. With the mask ~4, layer 2 shifts down to a 0 bit and is skipped, while layer 3
	// gives 1 and is seen.
	if (!IsLayer(layer) || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) {
		return false;
	}
	if (!collider.isTrigger()) {
		return true;
	}
	// Collide overrides the global setting, and Ignore matches neither half and hides the trigger.
	return interaction == QueryTriggerInteraction::Collide ||
	       (interaction == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers());
}

// Collects Bullet's contact points for one pair of objects. Bullet may also report points that are
// still a small gap apart, so only a distance of zero or less counts, and one such point is
// enough.
struct OverlapTest final : btCollisionWorld::ContactResultCallback {
	bool touching = false;
	btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
	                         const btCollisionObjectWrapper*, int, int) override {
		touching = touching || point.getDistance() <= 0.0f;
		return 0.0f;
	}
};
} // namespace

namespace Detail {
/// Every live collider the query may see, with its Bullet object placed where its transform is now.
std::vector<Collider*> QueryCandidates(const int layerMask, const QueryTriggerInteraction interaction) {
	PhysicsWorld& world = PhysicsWorld::Get();
	// Has to precede the loop, which reads live, and the callers, which use each object's world
	// transform.
	world.RefreshColliders();
	std::vector<Collider*> candidates;
	// Candidates keep the order of the world's list, which gives OverlapBox its result order and
	// settles ties between equally distant ray hits.
	for (Collider* collider : world.Colliders()) {
		if (PhysicsWorld::StateOf(*collider).live && Sees(*collider, layerMask, interaction)) {
			candidates.push_back(collider);
		}
	}
	return candidates;
}

// Tests each candidate on its own, so a collider appears at most once in the result, at its
// nearest hit.
std::vector<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction, const float maxDistance,
                                const int layerMask, const QueryTriggerInteraction interaction) {
	std::vector<RaycastHit> hits;
	// The default infinite distance becomes 100000 here, which keeps the end point finite.
	const float length = std::min(maxDistance, LONGEST_RAY);
	// Written as a negated comparison so that a NaN distance also returns no hits, as zero and
	// negative ones do.
	if (!(length > 0.0f) || direction == Vector3::zero) {
		return hits;
	}
	const btVector3 from = ToBullet(origin);
	// Normalizing makes the distance independent of the direction's length: from the origin, (0,
	// 0, 5) with length 10 ends at (0, 0, 10).
	const btVector3 to = ToBullet(origin + direction.normalized() * length);
	const btTransform fromPlacement(btQuaternion::getIdentity(), from);
	const btTransform toPlacement(btQuaternion::getIdentity(), to);
	for (Collider* collider : QueryCandidates(layerMask, interaction)) {
		ColliderState& state = PhysicsWorld::StateOf(*collider);
		// A fresh callback per collider starts with the whole ray open; a shared one would keep
		// only hits nearer than those already found and hide colliders behind them.
		btCollisionWorld::ClosestRayResultCallback result(from, to);
		btCollisionWorld::rayTestSingle(fromPlacement, toPlacement, &state.object, state.shape.get(),
		                                state.object.getWorldTransform(), result);
		if (result.hasHit()) {
			// The hit fraction runs from 0 at the origin to 1 at the end: 0.25 on a ray of length
			// 40 gives a distance of 10 and a point a quarter of the way along.
			hits.push_back(RaycastHit{FromBullet(from.lerp(to, result.m_closestHitFraction)),
			                          FromBullet(result.m_hitNormalWorld.normalized()),
			                          result.m_closestHitFraction * length, collider});
		}
	}
	// The stable sort leaves hits at equal distance in candidate order, so their order does not
	// vary between identical queries.
	std::stable_sort(hits.begin(), hits.end(),
	                 [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
	return hits;
}
} // namespace Detail

Vector3 Physics::gravity() {
	return Detail::PhysicsWorld::Get().Gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
	Detail::PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
	return Detail::PhysicsWorld::Get().QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(const bool hitTriggers) {
	Detail::PhysicsWorld::Get().SetQueriesHitTriggers(hitTriggers);
}

void Physics::IgnoreLayerCollision(const int layer1, const int layer2, const bool ignore) {
	if (!IsLayer(layer1) || !IsLayer(layer2)) {
		Log::Write(LogType::Error, "[Physics] IgnoreLayerCollision: layers run from 0 to 31");
		return;
	}
	Detail::PhysicsWorld::Get().SetIgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(const int layer1, const int layer2) {
	return Detail::PhysicsWorld::Get().IgnoresLayerCollision(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, const float maxDistance,
                      const int layerMask, const QueryTriggerInteraction queryTriggerInteraction) {
	const std::vector<RaycastHit> hits =
	    Detail::CastRay(origin, direction, maxDistance, layerMask, queryTriggerInteraction);
	if (hits.empty()) {
		return false;
	}
	// The hits are sorted, so the front one is the nearest. On a miss hitInfo keeps whatever the
	// caller had in it.
	hitInfo = hits.front();
	return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, const float maxDistance, const int layerMask,
                      const QueryTriggerInteraction queryTriggerInteraction) {
	return !Detail::CastRay(origin, direction, maxDistance, layerMask, queryTriggerInteraction).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, const float maxDistance,
                                            const int layerMask,
                                            const QueryTriggerInteraction queryTriggerInteraction) {
	return Detail::CastRay(origin, direction, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, const float maxDistance, const int layerMask,
                      const QueryTriggerInteraction queryTriggerInteraction) {
	return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Ray& ray, const float maxDistance, const int layerMask,
                      const QueryTriggerInteraction queryTriggerInteraction) {
	return Raycast(ray.origin, ray.direction, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, const float maxDistance, const int layerMask,
                                            const QueryTriggerInteraction queryTriggerInteraction) {
	return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, const int layerMask,
                                           const QueryTriggerInteraction queryTriggerInteraction) {
	// Negative half extents are read as sizes, so a box given with flipped corners still works.
	const Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
	btBoxShape box(Detail::ToBullet(half));
	// Bullet takes a box's margin out of its half extents, so a thin box needs a small one. Half
	// extents of (0.02, 1, 1) cap the margin at 0.01.
	box.setMargin(std::min(box.getMargin(), std::min({half.x, half.y, half.z}) * 0.5f));
	// The probe and its shape live on the stack and are never added to the world, so the
	// simulation does not meet them.
	btCollisionObject probe;
	probe.setCollisionShape(&box);
	probe.setWorldTransform(Detail::ToBullet(center, orientation));
	btVector3 probeMin, probeMax;
	box.getAabb(probe.getWorldTransform(), probeMin, probeMax);
	std::vector<Collider*> found;
	Detail::PhysicsWorld& world = Detail::PhysicsWorld::Get();
	for (Collider* collider : Detail::QueryCandidates(layerMask, queryTriggerInteraction)) {
		Detail::ColliderState& state = Detail::PhysicsWorld::StateOf(*collider);
		btVector3 min, max;
		state.shape->getAabb(state.object.getWorldTransform(), min, max);
		// A cheap rejection: boxes that do not meet cannot hold touching shapes, which spares the
		// exact test below.
		if (!TestAabbAgainstAabb2(probeMin, probeMax, min, max)) {
			continue;
		}
		OverlapTest test;
		world.CollisionWorld().contactPairTest(&probe, &state.object, test);
		if (test.touching) {
			found.push_back(collider);
		}
	}
	return found;
}
} // namespace Engine
