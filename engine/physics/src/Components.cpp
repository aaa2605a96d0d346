/*
 * Ties colliders, rigid bodies and fixed joints to the one PhysicsWorld and gives contact and ray
 * results their shortcuts to body, object and transform. Awake adds a component to the world, and
 * OnDestroy and the destructor take it out again. In between, the setters only store values or add
 * to pending sums on the component itself, so that nothing here moves a body.
 */
#include "PhysicsWorld.h"

#include "BulletConvert.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr float MINIMUM_MASS = 1e-7f;
} // namespace

Collider::Collider() = default;
// The world's state for the other collider is not copied; the clone gets registered by its own
// Awake.
Collider::Collider(const Collider& other) : Behaviour(other), m_IsTrigger(other.m_IsTrigger) {}

Collider::~Collider() {
	// A component can go after the world at shutdown, so the world is only asked for while it is
	// alive. After OnDestroy this is a second Remove for the same collider, so Remove has to
	// accept one it no longer holds.
	if (Detail::PhysicsWorld::IsAlive()) {
		Detail::PhysicsWorld::Get().Remove(*this);
	}
}

void Collider::Awake() {
	Detail::PhysicsWorld::Get().Add(*this);
}

void Collider::OnDestroy() {
	Detail::PhysicsWorld::Get().Remove(*this);
}

void Collider::SetIsTrigger(const bool isTrigger) {
	m_IsTrigger = isTrigger;
}

// Without state, or when the refresh finds the collider not live, the result is a zero-sized box
// at the transform's position.
Bounds Collider::bounds() const {
	if (m_State == nullptr) {
		return Bounds(transform().position(), Vector3::zero);
	}
	// Must run before live, the shape and the placement are read, or the box could describe an
	// earlier transform.
	Detail::PhysicsWorld::Get().RefreshColliders();
	if (!m_State->live) {
		return Bounds(transform().position(), Vector3::zero);
	}
	btVector3 min, max;
	m_State->shape->getAabb(m_State->object.getWorldTransform(), min, max);
	Bounds bounds;
	bounds.SetMinMax(Detail::FromBullet(min), Detail::FromBullet(max));
	return bounds;
}

Rigidbody* Collider::attachedRigidbody() const {
	return GetComponentInParent<Rigidbody>();
}

Rigidbody::Rigidbody() = default;

// Only settings cross over. Velocities, pending forces, move targets and the world's state keep
// their defaults, so a clone starts at rest.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other), m_Mass(other.m_Mass), m_IsKinematic(other.m_IsKinematic), m_UseGravity(other.m_UseGravity),
      m_Constraints(other.m_Constraints), m_Interpolation(other.m_Interpolation),
      m_CollisionDetectionMode(other.m_CollisionDetectionMode) {}

Rigidbody::~Rigidbody() {
	if (Detail::PhysicsWorld::IsAlive()) {
		Detail::PhysicsWorld::Get().Remove(*this);
	}
}

void Rigidbody::Awake() {
	Detail::PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDestroy() {
	Detail::PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::SetMass(const float mass) {
	m_Mass = std::max(mass, MINIMUM_MASS);
}

void Rigidbody::SetIsKinematic(const bool isKinematic) {
	m_IsKinematic = isKinematic;
}

Vector3 Rigidbody::velocity() const {
	// A velocity set since the last step wins over the simulated one, so a read straight after
	// SetVelocity returns the new value.
	return m_VelocitySet.value_or(m_Velocity);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
	if (!m_IsKinematic) {
		m_VelocitySet = velocity;
	}
}

Vector3 Rigidbody::angularVelocity() const {
	return m_AngularVelocitySet.value_or(m_AngularVelocity);
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
	if (!m_IsKinematic) {
		m_AngularVelocitySet = angularVelocity;
	}
}

void Rigidbody::MovePosition(const Vector3& position) {
	// A second call before the step replaces the target, whereas forces add up.
	m_MoveTarget = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
	m_RotateTarget = rotation;
}

// Folds four modes into two sums by multiplying the mass in. With mass 2, an Acceleration of (0,
// 3, 0) adds a force of (0, 6, 0), and a VelocityChange of the same size adds that much impulse.
// The mass is read at the call, so a later SetMass does not rescale what is pending.
void Rigidbody::AddForce(const Vector3& force, const ForceMode mode) {
	switch (mode) {
	case ForceMode::Force: m_PendingForce += force; break;
	case ForceMode::Acceleration: m_PendingForce += force * m_Mass; break;
	case ForceMode::Impulse: m_PendingImpulse += force; break;
	case ForceMode::VelocityChange: m_PendingImpulse += force * m_Mass; break;
	}
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, const ForceMode mode) {
	AddForce(force, mode);
	// The lever arm runs from the object's position at the time of the call: a force (0, 10, 0)
	// applied at offset (1, 0, 0) gives the torque (0, 0, 10).
	AddTorque(Vector3::Cross(position - transform().position(), force), mode);
}

// With a fixed step of 0.02 s, an Acceleration of 10 adds 0.2 rad/s to the pending change.
void Rigidbody::AddTorque(const Vector3& torque, const ForceMode mode) {
	switch (mode) {
	case ForceMode::Force: m_PendingTorque += torque; break;
	case ForceMode::Impulse: m_PendingAngularImpulse += torque; break;
	// Both ignore the inertia, so they change the turn rate directly (per step for the acceleration).
	case ForceMode::Acceleration: m_PendingAngularVelocityChange += torque * Time::FixedDeltaTime(); break;
	case ForceMode::VelocityChange: m_PendingAngularVelocityChange += torque; break;
	}
}

FixedJoint::FixedJoint() = default;

FixedJoint::FixedJoint(const FixedJoint& other)
    : Behaviour(other), m_ConnectedBody(other.m_ConnectedBody), m_BreakForce(other.m_BreakForce) {}

FixedJoint::~FixedJoint() {
	if (Detail::PhysicsWorld::IsAlive()) {
		Detail::PhysicsWorld::Get().Remove(*this);
	}
}

void FixedJoint::RemapReferences(const CloneMap& map) {
	// The copy constructor keeps the original's connected body; the reference is handed to the map
	// here so it can be redirected to the cloned body.
	map.Remap(m_ConnectedBody);
}

void FixedJoint::Awake() {
	Detail::PhysicsWorld::Get().Add(*this);
}

void FixedJoint::OnDestroy() {
	Detail::PhysicsWorld::Get().Remove(*this);
}

Collision::Collision(Collider& other, std::vector<ContactPoint> contacts, const Vector3& relativeVelocity)
    : m_Collider(&other), m_Contacts(std::move(contacts)), m_RelativeVelocity(relativeVelocity) {}

Rigidbody* Collision::rigidbody() const {
	return m_Collider->attachedRigidbody();
}

SceneObject& Collision::sceneObject() const {
	return m_Collider->sceneObject();
}

Transform& Collision::transform() const {
	return m_Collider->transform();
}

Rigidbody* RaycastHit::rigidbody() const {
	// A default RaycastHit has no collider, so this is checked here; a Collision is built from a
	// reference and needs no such check.
	return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
	return collider != nullptr ? &collider->transform() : nullptr;
}
} // namespace Engine
