#pragma once

#include "engine/core/Handle.h"
#include "engine/core/LayerPairMatrix.h"
#include "engine/core/Subscription.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Behaviour;
class Collider;
class FixedJoint;
class Rigidbody;
} // namespace Engine

namespace Engine::Detail {
/// Tags stored in btCollisionObject::m_userIndex to tell what the user pointer is.
enum class OwnerKind { Collider = 1, Body = 2 };

struct ColliderState {
	std::unique_ptr<btTriangleMesh> mesh;
	std::unique_ptr<btCollisionShape> shape;
	/// In the world while the collider stands alone (static or trigger); always the object queries test.
	btCollisionObject object;
	bool inWorld = false;
	bool live = false;
	std::uint32_t builtVersion = 0;
	bool built = false;
	Vector3 builtScale;
	/// Centre offset in the object's space, scale applied.
	Vector3 offset;
	/// The body this collider belongs to this step, or null.
	Rigidbody* body = nullptr;
	/// The body the collider is attached to this step (also for triggers, which stay apart from its compound).
	Rigidbody* filterBody = nullptr;
	int filterLayer = -1;
	bool filterTrigger = false;
	Rigidbody* filterAttached = nullptr;
	bool warnedEmptyMesh = false;
	/// The nearest rigid body up the hierarchy as of hierarchyVersion; found again once the hierarchy changed.
	Rigidbody* parentBody = nullptr;
	std::uint64_t parentBodyVersion = 0;
	/// The behaviours that hear this collider's contacts, as of receiversVersion and receiversBody.
	std::vector<Handle<Behaviour>> receivers;
	std::uint64_t receiversVersion = 0;
	const Rigidbody* receiversBody = nullptr;
};

struct BodyState {
	std::unique_ptr<btCompoundShape> compound;
	std::unique_ptr<btRigidBody> body;
	std::vector<Collider*> children;
	std::vector<Collider*> builtChildren;
	bool inWorld = false;
	bool live = false;
	bool placed = false;
	Vector3 writtenPosition;
	Quaternion writtenRotation;
	Vector3 stepStartVelocity;
	int filterLayer = -1;
	bool filterKinematic = false;
};

struct JointState {
	std::unique_ptr<btFixedConstraint> constraint;
	Rigidbody* bodyA = nullptr;
	Rigidbody* bodyB = nullptr;
	/// Body A's pose in body B's frame, as of the connection.
	btTransform frameInB = btTransform::getIdentity();
	/// Whether each body was kinematic when the constraint was made.
	bool kinematicA = false;
	bool kinematicB = false;
};

/// One touching pair of colliders after a step; contacts are seen from first (normals point towards first).
struct ContactPair {
	/// The instance ids of first and second, in this order.
	std::pair<int, int> key;
	Handle<Collider> first;
	Handle<Collider> second;
	bool trigger = false;
	std::vector<ContactPoint> contacts;
	Vector3 firstVelocity;
	Vector3 secondVelocity;
};

enum class ContactPhase { Enter = 0, Stay = 1, Exit = 2 };

struct ContactEvent {
	ContactPhase phase;
	ContactPair pair;
};

class FilteringDispatcher final : public btCollisionDispatcher {
public:
	using btCollisionDispatcher::btCollisionDispatcher;
	bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
};

class BroadphaseFilter final : public btOverlapFilterCallback {
public:
	bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

/// The Bullet world behind the 3D physics components: it keeps the components' backend objects in step with their
/// transforms at the start of each step, steps, writes dynamic bodies back and turns contacts into callbacks.
class PhysicsWorld {
public:
	[[nodiscard]] static PhysicsWorld& Get();
	/// False once the world is gone at process exit; components dying later leave it alone.
	[[nodiscard]] static bool IsAlive();
	~PhysicsWorld();

	void Add(Collider& collider);
	void Remove(Collider& collider);
	void Add(Rigidbody& body);
	void Remove(Rigidbody& body);
	void Add(FixedJoint& joint);
	void Remove(FixedJoint& joint);

	/// Brings every collider up to date with its component and transform; queries call it first.
	void RefreshColliders();
	[[nodiscard]] const std::vector<Collider*>& Colliders() const { return m_Colliders; }
	[[nodiscard]] static ColliderState& StateOf(const Collider& collider);
	[[nodiscard]] btCollisionWorld& CollisionWorld() { return *m_World; }
	/// The collider's world placement (object placement with the centre offset) as of now.
	[[nodiscard]] static btTransform ColliderWorldTransform(const Collider& collider);
	/// Whether contacts between the two backend objects may happen at all.
	[[nodiscard]] bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;

	[[nodiscard]] const Vector3& Gravity() const { return m_Gravity; }
	void SetGravity(const Vector3& gravity) { m_Gravity = gravity; }
	[[nodiscard]] bool QueriesHitTriggers() const { return m_QueriesHitTriggers; }
	void SetQueriesHitTriggers(const bool hitTriggers) { m_QueriesHitTriggers = hitTriggers; }
	void SetIgnoreLayerCollision(int layer1, int layer2, bool ignore);
	[[nodiscard]] bool IgnoresLayerCollision(int layer1, int layer2) const;

private:
	PhysicsWorld();
	PhysicsWorld(const PhysicsWorld&) = delete;
	PhysicsWorld& operator=(const PhysicsWorld&) = delete;

	struct PairSide {
		int layer = 0;
		const Rigidbody* body = nullptr;
		bool trigger = false;
		bool dynamic = false;
	};
	[[nodiscard]] static PairSide Describe(const btCollisionObject& object);
	[[nodiscard]] static bool IsLive(const Collider* collider);
	/// Fills m_Receivers with the behaviours that hear the collider's contacts.
	void GatherReceivers(const Collider& collider);

	static constexpr unsigned MAX_PROXIES = 32768;
	/// Whether one more object fits in the broadphase; logs once when it does not.
	[[nodiscard]] bool HasRoomInBroadphase();
	void Step();
	void Reset();
	void ApplyMoveTargets(Rigidbody& body);
	void RefreshCollider(Collider& collider);
	void PlaceStandalone(Collider& collider, bool standalone, bool moved);
	void RefreshBody(Rigidbody& body, float deltaTime);
	void SetUpBody(Rigidbody& body);
	void PlaceBody(Rigidbody& body, float deltaTime);
	void ApplyPending(Rigidbody& body);
	void RebuildCompound(Rigidbody& body);
	void RefreshJoint(FixedJoint& joint, float deltaTime);
	void RemoveJointConstraint(JointState& state);
	void DetachFromCompound(Collider& collider);
	void ForgetPairs(const Collider& collider);
	void PinJointedBodies();
	void WriteBack();
	void CollectContacts();
	[[nodiscard]] Collider* ResolveCollider(const btCollisionObject& object, int childIndex) const;
	[[nodiscard]] static Vector3 StepStartVelocity(const Collider& collider);
	void DeliverContacts();
	void Deliver(const ContactEvent& event, bool firstSide);
	void Readd(btCollisionObject& object);
	void ReaddAll();

	std::unique_ptr<btDefaultCollisionConfiguration> m_Configuration;
	std::unique_ptr<FilteringDispatcher> m_Dispatcher;
	std::unique_ptr<btBroadphaseInterface> m_Broadphase;
	std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
	std::unique_ptr<btDiscreteDynamicsWorld> m_World;
	BroadphaseFilter m_Filter;

	std::vector<Collider*> m_Colliders;
	std::vector<Rigidbody*> m_Bodies;
	std::vector<FixedJoint*> m_Joints;
	/// A touching point of a step, before the points are grouped by pair.
	struct FoundPoint {
		std::pair<int, int> key;
		int order = 0;
		Collider* first = nullptr;
		Collider* second = nullptr;
		bool firstIsZero = true;
		const btManifoldPoint* point = nullptr;
	};
	// Pairs sorted by key, without their contact points, which go to the events. The containers below are kept
	// from step to step so a step allocates nothing once they have grown.
	std::vector<ContactPair> m_Touching;
	std::vector<ContactPair> m_Found;
	std::vector<FoundPoint> m_FoundPoints;
	std::vector<ContactEvent> m_Events;
	std::vector<ContactEvent> m_Delivering;
	std::vector<Handle<Behaviour>> m_Receivers;

	Vector3 m_Gravity;
	bool m_QueriesHitTriggers = true;
	bool m_RefreshedThisStep = false;
	bool m_WarnedFull = false;
	LayerPairMatrix m_IgnoredLayers;

	Subscription m_StepHook;
	Subscription m_CallbackHook;
	Subscription m_ResetHook;
};

/// Builds the collider's Bullet shape (scale applied); null when it has nothing to collide with.
[[nodiscard]] std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, const Vector3& scale,
                                                           ColliderState& state);
/// The collider's centre in its object's space, or zero for shapes without one.
[[nodiscard]] Vector3 ColliderCenter(const Collider& collider);
void ResetLayerNames();
} // namespace Engine::Detail
