/*
 * Moves and turns its object smoothly after a target, keeping an offset in position and rotation.
 * The update type decides which of the update methods runs Step, the others doing nothing, so the
 * object is not moved twice in a cycle. The two velocities live in the component because the
 * damping carries them from one step to the next.
 */
#include "toolkit/widgets/FollowTransform.h"

#include "foundations/engine_extensions/ValueExtensions.h"

#include "engine/core/Time.h"

#include <limits>

namespace Tarvo::Widgets {
using Core::Commons::UpdateType;

void FollowTransform::SetTarget(Engine::Transform* target, const bool useCurrentOffset) {
	m_Target = Engine::Handle<Engine::Transform>(target);
	if (target == nullptr) {
		return;
	}
	// Axes that are not followed stay at this position, recorded once when the target is set.
	m_ReferencePosition = target->position();
	if (useCurrentOffset) {
		m_OffsetPosition = transform().position() - target->position();
		m_OffsetRotation = transform().eulerAngles() - target->eulerAngles();
	}
}

// Needs a live target, which Step checks first. A followed axis takes the target's coordinate over
// the divider, so 10 with a divider of 2 gives 5. The offset is turned with the target's rotation
// before it is added.
Engine::Vector3 FollowTransform::GetTargetPosition() const {
	const Engine::Transform& target = *m_Target.Get();
	const Engine::Vector3 position = target.position();
	const Engine::Vector3 goal{m_FollowXYZ[0] ? position.x / m_OffsetDivider.x : m_ReferencePosition.x,
	                           m_FollowXYZ[1] ? position.y / m_OffsetDivider.y : m_ReferencePosition.y,
	                           m_FollowXYZ[2] ? position.z / m_OffsetDivider.z : m_ReferencePosition.z};
	return goal + target.rotation() * m_OffsetPosition;
}

Engine::Quaternion FollowTransform::GetTargetRotation() const {
	return m_Target.Get()->rotation() * Engine::Quaternion::Euler(m_OffsetRotation);
}

void FollowTransform::ManualUpdate() {
	if (m_UpdateType == UpdateType::Manual) {
		Step();
	}
}

void FollowTransform::Awake() {
	// A target already assigned on waking is set again to record the present distance and angles
	// as the offset.
	if (m_Target) {
		SetTarget(m_Target.Get(), true);
	}
}

void FollowTransform::Update() {
	if (m_UpdateType == UpdateType::Normal) {
		Step();
	}
}

void FollowTransform::LateUpdate() {
	if (m_UpdateType == UpdateType::Late) {
		Step();
	}
}

void FollowTransform::FixedUpdate() {
	if (m_UpdateType == UpdateType::Fixed) {
		Step();
	}
}

void FollowTransform::Step() {
	if (!m_Target) {
		return;
	}
	// The damping needs the length of the cycle it runs in, hence the fixed step for fixed
	// updates.
	const float deltaTime =
	    m_UpdateType == UpdateType::Fixed ? Engine::Time::FixedDeltaTime() : Engine::Time::DeltaTime();
	Engine::Transform& own = transform();
	own.SetPosition(Engine::Vector3::SmoothDamp(own.position(), GetTargetPosition(), m_CurrentMoveVelocity,
	                                            m_SmoothPosition, std::numeric_limits<float>::infinity(), deltaTime));
	own.SetRotation(EngineExtensions::QuaternionExtensions::SmoothDamp(
	    own.rotation(), GetTargetRotation(), m_CurrentAngularVelocity, m_SmoothRotation, deltaTime));
}
} // namespace Tarvo::Widgets
