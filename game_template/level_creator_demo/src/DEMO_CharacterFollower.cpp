/*
 * Trails a target: Start records the local pose once, and LateUpdate moves a damped step toward
 * that pose as seen from the target. The velocity fields carry the damping from one frame to the
 * next, so nothing else may write them. Position is smoothed per axis of the target's frame,
 * rotation as a whole in world space.
 */
#include "game_template/level_creator_demo/DEMO_CharacterFollower.h"

#include "foundations/engine_extensions/ValueExtensions.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

#include <limits>

namespace Quennel::Demos {
void DEMO_CharacterFollower::Start() {
	m_InitialRotation = transform().localRotation();
	m_InitialOffset = transform().localPosition();
}

void DEMO_CharacterFollower::LateUpdate() {
	const Engine::Transform* const target = m_Target.Get();
	if (target == nullptr) {
		return;
	}
	const Engine::Quaternion targetRotation = target->rotation();
	// Undoing the target's rotation expresses the world gap in the target's axes, so each axis can
	// have its own time: a gap of (3, 0, 0) to a target turned 180 degrees about y reads as (-3,
	// 0, 0).
	Engine::Vector3 offset =
	    Engine::Quaternion::Inverse(targetRotation) * (transform().position() - target->position());
	const auto smooth = [](const float current, const float wanted, float& velocity, const float time) {
		return Engine::Scalar::SmoothDamp(current, wanted, velocity, time, std::numeric_limits<float>::infinity(),
		                                  Engine::Time::DeltaTime());
	};
	offset.x = smooth(offset.x, m_InitialOffset.x, m_CurrentXMoveVelocity, m_MoveXSmoothing);
	offset.y = smooth(offset.y, m_InitialOffset.y, m_CurrentYMoveVelocity, m_MoveYSmoothing);
	offset.z = smooth(offset.z, m_InitialOffset.z, m_CurrentZMoveVelocity, m_MoveZSmoothing);
	transform().SetPosition(target->position() + targetRotation * offset);
	transform().SetRotation(Tarvo::EngineExtensions::QuaternionExtensions::SmoothDamp(
	    transform().rotation(), targetRotation * m_InitialRotation, m_CurrentAngularVelocity, m_RotationSmoothing));
}

void DEMO_CharacterFollower::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Target);
}
} // namespace Quennel::Demos
