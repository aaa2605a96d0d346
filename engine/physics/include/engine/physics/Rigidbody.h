#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <optional>

namespace Engine {
namespace Detail {
struct BodyState;
class PhysicsWorld;
} // namespace Detail

/// Puts its object under the physics simulation: the colliders on the object and its children (those without a
/// nearer body) move with it. Dynamic bodies are moved by the step, which writes their transform; kinematic bodies
/// follow their transform and MovePosition/MoveRotation. A body simulates whatever its enabled flag says, as long as
/// its object is active in the hierarchy. Settings take effect at the next physics step.
class Rigidbody final : public Behaviour {
public:
	Rigidbody();
	Rigidbody(const Rigidbody& other);
	~Rigidbody() override;

	[[nodiscard]] float mass() const { return m_Mass; }
	/// Kilograms; values below 1e-7 are raised to it.
	void SetMass(float mass);
	[[nodiscard]] bool isKinematic() const { return m_IsKinematic; }
	void SetIsKinematic(bool isKinematic);
	[[nodiscard]] bool useGravity() const { return m_UseGravity; }
	void SetUseGravity(bool useGravity) { m_UseGravity = useGravity; }
	[[nodiscard]] RigidbodyConstraints constraints() const { return m_Constraints; }
	void SetConstraints(RigidbodyConstraints constraints) { m_Constraints = constraints; }
	[[nodiscard]] RigidbodyInterpolation interpolation() const { return m_Interpolation; }
	void SetInterpolation(RigidbodyInterpolation interpolation) { m_Interpolation = interpolation; }
	[[nodiscard]] CollisionDetectionMode collisionDetectionMode() const { return m_CollisionDetectionMode; }
	void SetCollisionDetectionMode(CollisionDetectionMode mode) { m_CollisionDetectionMode = mode; }

	/// World velocity in units per second, as of the last step (or as last set).
	[[nodiscard]] Vector3 velocity() const;
	/// Replaces the velocity at once; ignored by kinematic bodies.
	void SetVelocity(const Vector3& velocity);
	/// World angular velocity in radians per second.
	[[nodiscard]] Vector3 angularVelocity() const;
	void SetAngularVelocity(const Vector3& angularVelocity);

	/// Moves the body to position during the next step (kinematic bodies sweep there, pushing what they meet).
	void MovePosition(const Vector3& position);
	/// Turns the body to rotation during the next step.
	void MoveRotation(const Quaternion& rotation);
	/// Applies at the next step; ignored by kinematic bodies. Forces and accelerations act for that step only.
	void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
	/// AddForce plus the torque of the force about the body's centre (its object's position).
	void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
	void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	friend class Detail::PhysicsWorld;

	void Awake() override;
	void OnDestroy() override;

	float m_Mass = 1.0f;
	bool m_IsKinematic = false;
	bool m_UseGravity = true;
	RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
	RigidbodyInterpolation m_Interpolation = RigidbodyInterpolation::None;
	CollisionDetectionMode m_CollisionDetectionMode = CollisionDetectionMode::Discrete;
	Vector3 m_Velocity;
	Vector3 m_AngularVelocity;
	std::optional<Vector3> m_VelocitySet;
	std::optional<Vector3> m_AngularVelocitySet;
	std::optional<Vector3> m_MoveTarget;
	std::optional<Quaternion> m_RotateTarget;
	Vector3 m_PendingForce;
	Vector3 m_PendingTorque;
	Vector3 m_PendingImpulse;
	Vector3 m_PendingAngularImpulse;
	Vector3 m_PendingAngularVelocityChange;
	std::unique_ptr<Detail::BodyState> m_State;
};
} // namespace Engine
