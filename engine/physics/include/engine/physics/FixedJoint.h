#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"

#include <limits>
#include <memory>

namespace Engine {
namespace Detail {
struct JointState;
class PhysicsWorld;
} // namespace Detail

/// Holds the Rigidbody on its object where it is relative to connectedBody (or to the world when none), as of the
/// step the connection is made (a kinematic connectedBody as it stood before that step). A body held by a kinematic
/// connectedBody is put in its held pose after every step, so it rides without lag however fast the holder is moved.
/// The two bodies do not collide with each other. A joint pulled harder than breakForce breaks and is destroyed.
/// Without a Rigidbody on its object the joint does nothing.
class FixedJoint final : public Behaviour {
public:
	FixedJoint();
	FixedJoint(const FixedJoint& other);
	~FixedJoint() override;

	[[nodiscard]] Rigidbody* connectedBody() const { return m_ConnectedBody.Get(); }
	/// Reconnects at the next step; null ties the body to the world.
	void SetConnectedBody(Rigidbody* body) { m_ConnectedBody = body; }
	[[nodiscard]] float breakForce() const { return m_BreakForce; }
	/// Newtons; infinity (the default) never breaks.
	void SetBreakForce(float force) { m_BreakForce = force; }

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const CloneMap& map) override;

private:
	friend class Detail::PhysicsWorld;

	void Awake() override;
	void OnDestroy() override;

	Handle<Rigidbody> m_ConnectedBody;
	float m_BreakForce = std::numeric_limits<float>::infinity();
	std::unique_ptr<Detail::JointState> m_State;
};
} // namespace Engine
