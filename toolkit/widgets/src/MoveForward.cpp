/*
 * Moves its transform along its own forward axis, ramping the current speed toward a target speed
 * with separate rates for speeding up and slowing down.
 */
#include "toolkit/widgets/MoveForward.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Widgets {
void MoveForward::StopMove() {
	m_CanMove = false;
	m_CurrentForwardSpeed = 0.0f;
}

void MoveForward::SetForwardSpeed(const float speed, const bool instant) {
	m_ForwardSpeed = speed;
	if (instant) {
		m_CurrentForwardSpeed = speed;
	}
}

void MoveForward::ManualUpdate(const float deltaTime) {
	if (!m_CanMove) {
		return;
	}
	// min and max stop the ramp at the target: going from 2 toward 5 with acceleration 4 and
	// deltaTime 0.5, the speed becomes 4, then 5 rather than 6.
	if (std::abs(m_CurrentForwardSpeed - m_ForwardSpeed) >= TOLERANCE) {
		m_CurrentForwardSpeed = m_CurrentForwardSpeed < m_ForwardSpeed
		                            ? std::min(m_CurrentForwardSpeed + m_AccelerationSpeed * deltaTime, m_ForwardSpeed)
		                            : std::max(m_CurrentForwardSpeed - m_DecelerationSpeed * deltaTime, m_ForwardSpeed);
	}
	transform().SetPosition(transform().position() + transform().forward() * (m_CurrentForwardSpeed * deltaTime));
}

float MoveForward::GetCurrentAnimationSpeed() const {
	// A target of 0 would give an infinite or undefined ratio to an animator.
	return m_ForwardSpeed == 0.0f ? 0.0f : m_CurrentForwardSpeed / m_ForwardSpeed;
}
} // namespace Tarvo::Widgets
