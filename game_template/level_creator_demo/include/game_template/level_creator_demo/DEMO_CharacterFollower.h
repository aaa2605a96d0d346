#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <memory>

namespace Quennel::Demos {
/// Keeps its starting offset and turn in the target's frame, reached with critically damped smoothing.
class DEMO_CharacterFollower : public Engine::Behaviour {
public:
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	Engine::Handle<Engine::Transform> m_Target;
	/// Smoothing times in seconds, per axis of the target's frame.
	float m_MoveXSmoothing = 1.0f;
	float m_MoveYSmoothing = 1.0f;
	float m_MoveZSmoothing = 1.0f;
	float m_RotationSmoothing = 1.0f;

protected:
	void Start() override;
	void LateUpdate() override;

private:
	Engine::Quaternion m_InitialRotation = Engine::Quaternion::identity;
	Engine::Vector3 m_InitialOffset;
	Engine::Vector4 m_CurrentAngularVelocity;
	float m_CurrentXMoveVelocity = 0.0f;
	float m_CurrentYMoveVelocity = 0.0f;
	float m_CurrentZMoveVelocity = 0.0f;
};
} // namespace Quennel::Demos
