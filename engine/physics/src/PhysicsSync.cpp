/*
 * Carries component state into Bullet before a step and the results back afterwards. Move targets
 * go into the transforms first; then each collider either joins its body's compound shape or
 * stands alone in the world, and each body takes its children, mass, pose and pending forces.
 * Joints follow the bodies, as they depend on which of those are in the world. After Bullet has
 * stepped, held bodies are pinned to kinematic holders, and velocities and dynamic poses are
 * written to the components. The state structs remember what Bullet last saw, so unchanged shapes
 * are not rebuilt and unchanged objects not added again.
 */
#include "PhysicsWorld.h"

#include "BulletConvert.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {
constexpr int ALL_FILTER = btBroadphaseProxy::AllFilter;

// Bullet multiplies motion by these factors, so 0 locks an axis and 1 leaves it free: with just
// the x flag set the result is (0, 1, 1).
btVector3 FreeAxes(const RigidbodyConstraints constraints, const RigidbodyConstraints x, const RigidbodyConstraints y,
                   const RigidbodyConstraints z) {
	return {HasFlag(constraints, x) ? 0.0f : 1.0f, HasFlag(constraints, y) ? 0.0f : 1.0f,
	        HasFlag(constraints, z) ? 0.0f : 1.0f};
}
} // namespace

// Targets of an inactive body are kept and take effect in the first step after it is active again.
// Writing them to the transform, not to Bullet, lets PlaceBody treat them as a move of a kinematic
// body or a jump of a dynamic one.
void PhysicsWorld::ApplyMoveTargets(Rigidbody& body) {
	if (!body.sceneObject().activeInHierarchy()) {
		return;
	}
	Transform& transform = body.transform();
	if (body.m_MoveTarget) {
		transform.SetPosition(*body.m_MoveTarget);
	}
	if (body.m_RotateTarget) {
		transform.SetRotation(*body.m_RotateTarget);
	}
	body.m_MoveTarget.reset();
	body.m_RotateTarget.reset();
}

// All bodies are reset before the first collider is looked at, because RefreshCollider reads the
// live flag of its body and appends to that body's child list. Without the clearing, children
// would pile up from call to call.
void PhysicsWorld::RefreshColliders() {
	for (Rigidbody* body : m_Bodies) {
		body->m_State->children.clear();
		body->m_State->live = body->sceneObject().activeInHierarchy();
	}
	for (Collider* collider : m_Colliders) {
		RefreshCollider(*collider);
	}
}

// Decides where the collider belongs: in the compound of a live body, alone in the world, or
// nowhere when it is disabled or has no shape. A new child is only listed here; RefreshBody puts
// it into the compound.
void PhysicsWorld::RefreshCollider(Collider& collider) {
	ColliderState& state = *collider.m_State;
	const bool wasLive = state.live;
	bool live = collider.isActiveAndEnabled();
	Rigidbody* body = nullptr;
	if (live) {
		// The lookup casts every component up the hierarchy; its answer only changes with the hierarchy.
		if (state.parentBodyVersion != HierarchyVersion()) {
			state.parentBody = collider.GetComponentInParent<Rigidbody>();
			state.parentBodyVersion = HierarchyVersion();
		}
		body = state.parentBody;
		// A body that is unregistered or inactive counts as absent, so its solid colliders stand
		// alone as static ones.
		if (body != nullptr && (body->m_State == nullptr || !body->m_State->live)) {
			body = nullptr;
		}
		const Vector3 scale = collider.transform().lossyScale();
		if (!state.built || state.builtVersion != collider.m_ShapeVersion || !(scale == state.builtScale)) {
			// The compound and the world refer to the shape by raw pointer, so both must let go
			// before the assignment below frees the old one.
			DetachFromCompound(collider);
			if (state.inWorld) {
				m_World->removeCollisionObject(&state.object);
				state.inWorld = false;
			}
			if (state.builtVersion != collider.m_ShapeVersion) {
				state.warnedEmptyMesh = false;
			}
			state.shape = BuildShape(collider, scale, state);
			state.object.setCollisionShape(state.shape.get());
			// The product is taken per axis: centre (0, 1, 0) at scale (2, 3, 2) gives (0, 3, 0).
			// Rotation is left to ColliderWorldTransform.
			state.offset = Vector3::Scale(ColliderCenter(collider), scale);
			state.built = true;
			state.builtVersion = collider.m_ShapeVersion;
			state.builtScale = scale;
		}
		// Without a shape the collider counts as not live although it is enabled. It is still
		// marked as built, so the attempt is not repeated until the shape version or the scale
		// changes.
		live = state.shape != nullptr;
	}
	state.live = live;
	if (wasLive && !live) {
		ForgetPairs(collider);
	}
	// Triggers stay out of the compound even when they have a body, because the flag that turns
	// off contact response applies to a whole collision object. Their body is still noted in
	// filterBody for pairing.
	const bool standalone = live && (collider.isTrigger() || body == nullptr);
	Rigidbody* const compoundBody = live && !standalone ? body : nullptr;
	// Covers a switch to another body as well as leaving one. Detaching reads state.body, so it
	// must run before the new value is stored.
	if (state.body != compoundBody) {
		DetachFromCompound(collider);
	}
	state.body = compoundBody;
	if (compoundBody != nullptr) {
		compoundBody->m_State->children.push_back(&collider);
	}
	// Needs the offset computed above. The comparison is exact, so even the smallest change counts
	// as movement and wakes a standalone collider.
	const btTransform placement = ColliderWorldTransform(collider);
	const bool moved = !(placement == state.object.getWorldTransform());
	state.object.setWorldTransform(placement);
	state.filterBody = body;
	PlaceStandalone(collider, standalone, moved);
}

// Adds, removes or re-adds the collider's own object. The layer, the trigger flag and the attached
// body are what ShouldPair judges by, and Bullet keeps pairs it has already accepted, so a change
// in one of them needs a re-add to filter afresh.
void PhysicsWorld::PlaceStandalone(Collider& collider, const bool standalone, const bool moved) {
	ColliderState& state = *collider.m_State;
	if (!standalone) {
		if (state.inWorld) {
			m_World->removeCollisionObject(&state.object);
			state.inWorld = false;
		}
		return;
	}
	const int layer = collider.sceneObject().layer();
	const bool keyChanged = state.filterLayer != layer || state.filterTrigger != collider.isTrigger() ||
	                        state.filterAttached != state.filterBody;
	state.filterLayer = layer;
	state.filterTrigger = collider.isTrigger();
	state.filterAttached = state.filterBody;
	if (state.inWorld && !keyChanged) {
		// A standalone collider that stayed put sleeps, so the world neither refreshes its box in the broadphase
		// nor takes it out of the broadphase's tree of resting objects; pairs with moving bodies still collide.
		state.object.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
		return;
	}
	if (state.inWorld) {
		m_World->removeCollisionObject(&state.object);
		state.inWorld = false;
	}
	// With the broadphase full the object stays out; inWorld is then false, so the next refresh
	// tries again.
	if (!HasRoomInBroadphase()) {
		return;
	}
	int flags = btCollisionObject::CF_STATIC_OBJECT;
	if (collider.isTrigger()) {
		flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
	}
	state.object.setCollisionFlags(flags);
	state.object.forceActivationState(ACTIVE_TAG);
	// Group and mask let everything through; the decision is left to the filter callback and
	// ShouldPair.
	m_World->addCollisionObject(&state.object, ALL_FILTER, ALL_FILTER);
	state.inWorld = true;
}

// The compound must be complete before SetUpBody computes inertia from it, and flags and mass must
// be set before the body is added, because Bullet sorts static from moving bodies at that point.
// An inactive body leaves the world but keeps its pending forces.
void PhysicsWorld::RefreshBody(Rigidbody& body, const float deltaTime) {
	BodyState& state = *body.m_State;
	btRigidBody& backend = *state.body;
	if (!state.live) {
		if (state.inWorld) {
			m_World->removeRigidBody(&backend);
			state.inWorld = false;
		}
		return;
	}
	// Layer and kinematic state feed ShouldPair, so a change in either calls for fresh pairs.
	bool readd = !state.inWorld || state.filterLayer != body.sceneObject().layer() ||
	             state.filterKinematic != body.isKinematic();
	if (state.inWorld && state.filterKinematic && !body.isKinematic()) {
		// Let go by its mover, it starts at rest: the speed derived from its last placement jump is no motion of
		// its own (a turn placed in one step reads as tens of turns a second).
		backend.setLinearVelocity(btVector3(0, 0, 0));
		backend.setAngularVelocity(btVector3(0, 0, 0));
	}
	// Compares the pointers in order. DetachFromCompound empties builtChildren, so a child whose
	// shape was replaced forces a rebuild although the list itself reads the same.
	if (state.children != state.builtChildren) {
		RebuildCompound(body);
		readd = true;
	}
	// Child poses are relative to the body: unrotated, with the body at (5, 0, 0) and a collider
	// at (5, 1, 0), the local origin is (0, 1, 0). List index and compound index agree because
	// RebuildCompound adds the children in list order.
	const btTransform inverse = ToBullet(body.transform().position(), body.transform().rotation()).inverse();
	bool childMoved = false;
	for (std::size_t i = 0; i < state.children.size(); ++i) {
		const int index = static_cast<int>(i);
		const btTransform local = inverse * ColliderWorldTransform(*state.children[i]);
		if (!(local == state.compound->getChildTransform(index))) {
			// Passing false puts off the update of the bounds, which is done once for all children
			// below.
			state.compound->updateChildTransform(index, local, false);
			childMoved = true;
		}
	}
	if (childMoved) {
		state.compound->recalculateLocalAabb();
		// Only awake objects have their broadphase boxes refreshed by the step.
		if (state.inWorld && !backend.isActive()) {
			m_World->updateSingleAabb(&backend);
		}
	}
	SetUpBody(body);
	if (readd) {
		if (state.inWorld) {
			m_World->removeRigidBody(&backend);
			state.inWorld = false;
		}
		if (!HasRoomInBroadphase()) {
			return;
		}
		m_World->addRigidBody(&backend, ALL_FILTER, ALL_FILTER);
		state.inWorld = true;
		state.filterLayer = body.sceneObject().layer();
		state.filterKinematic = body.isKinematic();
		// Makes PlaceBody take the transform as a fresh start, so the distance from an old pose is
		// not turned into velocity.
		state.placed = false;
	}
	PlaceBody(body, deltaTime);
	ApplyPending(body);
}

// Removing from the end leaves the remaining indices untouched. The shapes stay owned by their
// ColliderState, and just colliders with a shape get into the child list. The identity poses are
// placeholders that RefreshBody replaces right afterwards.
void PhysicsWorld::RebuildCompound(Rigidbody& body) {
	BodyState& state = *body.m_State;
	while (state.compound->getNumChildShapes() > 0) {
		state.compound->removeChildShapeByIndex(state.compound->getNumChildShapes() - 1);
	}
	for (Collider* child : state.children) {
		state.compound->addChildShape(btTransform::getIdentity(), child->m_State->shape.get());
	}
	state.builtChildren = state.children;
}

// Runs in each step for a live body, so changes to mass, gravity, constraints or detection mode
// reach Bullet without being tracked.
void PhysicsWorld::SetUpBody(Rigidbody& body) {
	BodyState& state = *body.m_State;
	btRigidBody& backend = *state.body;
	int flags = backend.getCollisionFlags();
	if (body.isKinematic()) {
		backend.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
		// Zero mass makes the body immovable for the solver. It must also stay awake, since Bullet
		// derives no kinematic velocity for a sleeping body.
		backend.setMassProps(0.0f, btVector3(0, 0, 0));
		backend.forceActivationState(DISABLE_DEACTIVATION);
	} else {
		backend.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
		// A body without colliders turns like a unit cube of its mass.
		btVector3 inertia(body.mass() / 6.0f, body.mass() / 6.0f, body.mass() / 6.0f);
		if (state.compound->getNumChildShapes() > 0) {
			state.compound->calculateLocalInertia(body.mass(), inertia);
		}
		backend.setMassProps(body.mass(), inertia);
		// Undoes just the state left over from being kinematic; a sleeping dynamic body has to
		// stay asleep.
		if (backend.getActivationState() == DISABLE_DEACTIVATION) {
			backend.forceActivationState(ACTIVE_TAG);
		}
	}
	backend.updateInertiaTensor();
	// Without this flag, adding the body to the world would overwrite its gravity with the world's
	// zero. Gravity is set after the mass because Bullet stores it as a force.
	backend.setFlags(backend.getFlags() | BT_DISABLE_WORLD_GRAVITY);
	backend.setGravity(body.useGravity() ? ToBullet(m_Gravity) : btVector3(0, 0, 0));
	const RigidbodyConstraints constraints = body.constraints();
	backend.setLinearFactor(FreeAxes(constraints, RigidbodyConstraints::FreezePositionX,
	                                 RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
	backend.setAngularFactor(FreeAxes(constraints, RigidbodyConstraints::FreezeRotationX,
	                                  RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
	// Zero switches continuous detection off. Otherwise half the thinnest side of the bounds is
	// the motion per step above which Bullet sweeps: bounds of 2 x 4 x 1 give a threshold of 0.5
	// and a sphere of radius 0.45. The floor of 0.01 keeps a flat shape from ending up at zero.
	float sweepRadius = 0.0f;
	if (body.collisionDetectionMode() != CollisionDetectionMode::Discrete && state.compound->getNumChildShapes() > 0) {
		btVector3 min, max;
		state.compound->getAabb(btTransform::getIdentity(), min, max);
		const btVector3 half = (max - min) * 0.5f;
		sweepRadius = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
	}
	backend.setCcdMotionThreshold(sweepRadius);
	backend.setCcdSweptSphereRadius(sweepRadius * 0.9f);
}

// Kinematic bodies follow their transform; dynamic ones follow Bullet unless the transform was
// written from outside. The kinematic branch divides by deltaTime, which must not be zero: a move
// of 0.1 in a step of 0.02 gives 5 units per second.
void PhysicsWorld::PlaceBody(Rigidbody& body, const float deltaTime) {
	BodyState& state = *body.m_State;
	btRigidBody& backend = *state.body;
	const Vector3 position = body.transform().position();
	const Quaternion rotation = body.transform().rotation();
	const btTransform placement = ToBullet(position, rotation);
	if (body.isKinematic()) {
		// With no earlier placement the old pose is set equal to the new one, which yields zero
		// velocity.
		if (!state.placed) {
			backend.setInterpolationWorldTransform(placement);
		}
		// Bullet derives the kinematic velocity from the previous placement, so bodies in the way are pushed.
		state.stepStartVelocity =
		    FromBullet(placement.getOrigin() - backend.getInterpolationWorldTransform().getOrigin()) / deltaTime;
		backend.setWorldTransform(placement);
	} else if (!state.placed || !(position == state.writtenPosition) || !(rotation == state.writtenRotation)) {
		// The transform was written since the last step: the body jumps there, keeping its velocity.
		backend.setWorldTransform(placement);
		backend.setInterpolationWorldTransform(placement);
		backend.activate(true);
	}
	state.placed = true;
}

// Set velocities go in first so that impulses add to them: velocity 1 and impulse 4 along the same
// axis on mass 2 end at 3. Forces are just stored for the coming step to integrate. For a
// kinematic body everything pending is dropped.
void PhysicsWorld::ApplyPending(Rigidbody& body) {
	btRigidBody& backend = *body.m_State->body;
	if (!body.isKinematic()) {
		if (body.m_VelocitySet) {
			backend.setLinearVelocity(ToBullet(*body.m_VelocitySet));
		}
		if (body.m_AngularVelocitySet) {
			backend.setAngularVelocity(ToBullet(*body.m_AngularVelocitySet));
		}
		const bool pushed = !(body.m_PendingForce == Vector3::zero) || !(body.m_PendingImpulse == Vector3::zero) ||
		                    !(body.m_PendingTorque == Vector3::zero) ||
		                    !(body.m_PendingAngularImpulse == Vector3::zero) ||
		                    !(body.m_PendingAngularVelocityChange == Vector3::zero);
		backend.applyCentralImpulse(ToBullet(body.m_PendingImpulse));
		backend.applyTorqueImpulse(ToBullet(body.m_PendingAngularImpulse));
		// setAngularVelocity ignores the angular factor, so it is applied by hand to keep frozen
		// axes still.
		backend.setAngularVelocity(backend.getAngularVelocity() +
		                           ToBullet(body.m_PendingAngularVelocityChange) * backend.getAngularFactor());
		backend.applyCentralForce(ToBullet(body.m_PendingForce));
		backend.applyTorque(ToBullet(body.m_PendingTorque));
		// Waking the body without a cause in each step would keep a resting one from falling
		// asleep.
		if (pushed || body.m_VelocitySet || body.m_AngularVelocitySet) {
			backend.activate(true);
		}
		// Taken before the solver runs, so it is the speed before this step's collision response;
		// forces are not in it yet.
		body.m_State->stepStartVelocity = FromBullet(backend.getLinearVelocity());
	}
	// Each request counts for one step; a lasting force has to be requested again before the next.
	body.m_VelocitySet.reset();
	body.m_AngularVelocitySet.reset();
	body.m_PendingForce = body.m_PendingImpulse = body.m_PendingTorque = Vector3::zero;
	body.m_PendingAngularImpulse = body.m_PendingAngularVelocityChange = Vector3::zero;
}

// Builds, keeps or drops the joint's constraint. Without a second body in the world the first is
// fixed to the world itself; a disabled joint, a first body outside the world, or the same body on
// both ends leaves no constraint.
void PhysicsWorld::RefreshJoint(FixedJoint& joint, const float deltaTime) {
	JointState& state = *joint.m_State;
	const auto inWorld = [](const Rigidbody* body) {
		return body != nullptr && body->m_State != nullptr && body->m_State->live && body->m_State->inWorld;
	};
	Rigidbody* bodyA = joint.isActiveAndEnabled() ? joint.GetComponent<Rigidbody>() : nullptr;
	Rigidbody* bodyB = joint.connectedBody();
	if (!inWorld(bodyB)) {
		bodyB = nullptr;
	}
	if (!inWorld(bodyA) || bodyA == bodyB) {
		RemoveJointConstraint(state);
		return;
	}
	const bool kinematicB = bodyB != nullptr && bodyB->isKinematic();
	// A body turned dynamic or kinematic is added to the world again, and a constraint built for its old mass
	// would blow up: it is made again where the two stand.
	if (state.constraint != nullptr && (state.bodyA != bodyA || state.bodyB != bodyB ||
	                                    state.kinematicA != bodyA->isKinematic() || state.kinematicB != kinematicB)) {
		RemoveJointConstraint(state);
	}
	if (state.constraint == nullptr) {
		btRigidBody& a = *bodyA->m_State->body;
		btRigidBody& b = bodyB != nullptr ? *bodyB->m_State->body : btTypedConstraint::getFixedBody();
		// A kinematic holder already stands where this step puts it; the body was laid against where it stood.
		const btTransform& holder =
		    bodyB != nullptr && bodyB->isKinematic() ? b.getInterpolationWorldTransform() : b.getWorldTransform();
		// The pose to hold is the one found at connection: unrotated, a holder at (1, 0, 0) and a
		// body at (3, 0, 0) give (2, 0, 0).
		const btTransform frameInB = holder.inverse() * a.getWorldTransform();
		state.constraint = std::make_unique<btFixedConstraint>(a, b, btTransform::getIdentity(), frameInB);
		state.frameInB = frameInB;
		// The true argument stops the two linked bodies from colliding with each other.
		m_World->addConstraint(state.constraint.get(), true);
		state.bodyA = bodyA;
		state.bodyB = bodyB;
		state.kinematicA = bodyA->isKinematic();
		state.kinematicB = kinematicB;
	}
	const float force = joint.breakForce();
	// Bullet compares impulses, not forces: a limit of 500 with a step of 0.02 becomes 10. Past it
	// Bullet disables the constraint, which WriteBack looks for.
	state.constraint->setBreakingImpulseThreshold(std::isfinite(force) ? force * deltaTime : SIMD_INFINITY);
}

void PhysicsWorld::PinJointedBodies() {
	// A kinematic body placed by transform writes jumps a whole step at a time, which the solver's spring only
	// follows with a lag: the body it holds goes exactly where the joint says, moving as its holder does.
	for (FixedJoint* joint : m_Joints) {
		const JointState& state = *joint->m_State;
		// Skips joints that broke in this step, that hold to the world, or whose own body is
		// kinematic.
		if (state.constraint == nullptr || !state.constraint->isEnabled() || state.bodyB == nullptr ||
		    !state.bodyB->isKinematic() || state.bodyA->isKinematic()) {
			continue;
		}
		const btRigidBody& holder = *state.bodyB->m_State->body;
		btRigidBody& held = *state.bodyA->m_State->body;
		// Unrotated, a holder now at (4, 0, 0) with a frame of (2, 0, 0) puts the held body at (6,
		// 0, 0).
		const btTransform pose = holder.getWorldTransform() * state.frameInB;
		held.setWorldTransform(pose);
		held.setInterpolationWorldTransform(pose);
		held.setLinearVelocity(ToBullet(state.bodyB->m_State->stepStartVelocity));
		held.setAngularVelocity(btVector3(0, 0, 0));
	}
}

// Kinematic bodies get their velocities but no pose, since their transform is the source. Runs
// after PinJointedBodies so that pinned poses reach the transforms.
void PhysicsWorld::WriteBack() {
	for (Rigidbody* body : m_Bodies) {
		BodyState& state = *body->m_State;
		if (!state.inWorld) {
			continue;
		}
		const btRigidBody& backend = *state.body;
		body->m_Velocity = FromBullet(backend.getLinearVelocity());
		body->m_AngularVelocity = FromBullet(backend.getAngularVelocity());
		if (!body->isKinematic()) {
			const btTransform& placement = backend.getWorldTransform();
			body->transform().SetPositionAndRotation(FromBullet(placement.getOrigin()),
			                                         FromBullet(placement.getRotation()));
			// Read back from the transform, not taken from Bullet, because storing the pose may
			// round it. PlaceBody compares exactly and would take the difference for an outside
			// write.
			state.writtenPosition = body->transform().position();
			state.writtenRotation = body->transform().rotation();
		}
	}
	// Remove erases from m_Joints, so destroying waits until the loop over that list has ended.
	std::vector<Handle<FixedJoint>> broken;
	for (FixedJoint* joint : m_Joints) {
		if (joint->m_State->constraint != nullptr && !joint->m_State->constraint->isEnabled()) {
			RemoveJointConstraint(*joint->m_State);
			broken.emplace_back(joint);
		}
	}
	for (const Handle<FixedJoint>& joint : broken) {
		Object::Destroy(joint.Get());
	}
}
} // namespace Engine::Detail
