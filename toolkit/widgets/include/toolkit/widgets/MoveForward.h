#pragma once

#include "engine/core/Behaviour.h"

namespace Tarvo::Widgets {
/// Forward motion that speeds up and slows down toward a target speed; moves only when its owner calls
/// ManualUpdate between StartMove and StopMove.
class MoveForward : public Engine::Behaviour {
public:
	/// Speeds this close to the target count as reached.
	static constexpr float TOLERANCE = 0.01f;

	[[nodiscard]] float CurrentForwardSpeed() const { return m_CurrentForwardSpeed; }
	void StartMove() { m_CanMove = true; }
	/// Stops at once: the current speed drops to 0.
	void StopMove();
	/// Units per second; with instant the current speed takes it too.
	void SetForwardSpeed(float speed, bool instant);
	/// Units per second per second.
	void SetAccelerationSpeed(const float acceleration) { m_AccelerationSpeed = acceleration; }
	void SetDecelerationSpeed(const float deceleration) { m_DecelerationSpeed = deceleration; }
	/// Moves the speed toward the target, then the object along its forward axis, by deltaTime seconds.
	void ManualUpdate(float deltaTime);
	/// The current speed as a fraction of the target one; 0 for a target of 0.
	[[nodiscard]] float GetCurrentAnimationSpeed() const;

private:
	float m_ForwardSpeed = 10.0f;
	float m_AccelerationSpeed = 1.0f;
	float m_DecelerationSpeed = 1.0f;
	bool m_CanMove = false;
	float m_CurrentForwardSpeed = 0.0f;
};
} // namespace Tarvo::Widgets
