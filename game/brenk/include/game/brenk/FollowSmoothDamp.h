#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <memory>

namespace Mirrowick::Brenk {
/// The camera's smoothed target: keeps its authored offset and turn relative to the lead wagon, each axis of the
/// lead wagon's frame smoothed by its own critically damped spring. On the run-out it glides onto the wagon that
/// will lead after the multiplier pads. Stepped by the camera manager once per physics step.
class FollowSmoothDamp : public Engine::Behaviour {
public:
	/// Reads the smoothing times (seconds) and the glide duration; the marker is set by the rig's template.
	static void FromJson(const Engine::Json& json, FollowSmoothDamp& follow);

	/// One physics step: places the marker, then springs this object towards its offset from the marker. Without
	/// marker it aims at the marker's last position, on an empty train it keeps its last rotation.
	void FollowTarget();
	/// The marker goes to the lead wagon's position; nothing on an empty train.
	void FollowFirstWagon();
	/// The run-out glide: the marker slides onto its wagon's origin over m_TransitionDuration seconds.
	void FollowFuturFirstWagon();
	/// Starts the glide onto wagon index, the marker becoming its child where it stands. A wagon the train does not
	/// have logs a warning and keeps the current target.
	void SetFuturFirstWagonTransform(int index);
	void SetEnd(bool isEnd) { m_IsEnd = isEnd; }
	[[nodiscard]] bool IsEnd() const { return m_IsEnd; }
	/// Records the local pose kept relative to the target, once: the first call wins. The camera manager calls it
	/// before re-parenting this object, so the offset is the one authored under the rig.
	void RecordInitialPose();

	[[nodiscard]] const Engine::Vector3& InitialOffset() const { return m_InitialOffset; }
	[[nodiscard]] Engine::Transform* TransformTarget() const { return m_TransformTarget.Get(); }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	float m_MoveXSmoothing = 1.0f;
	float m_MoveYSmoothing = 1.0f;
	float m_MoveZSmoothing = 1.0f;
	float m_RotationSmoothing = 1.0f;
	Engine::Handle<Engine::Transform> m_FollowerTarget;
	float m_TransitionDuration = 1.0f;

protected:
	void Start() override;

private:
	Engine::Quaternion m_InitialRotation = Engine::Quaternion::identity;
	Engine::Vector3 m_InitialOffset;
	Engine::Vector4 m_CurrentAngularVelocity;
	float m_CurrentXMoveVelocity = 0.0f;
	float m_CurrentYMoveVelocity = 0.0f;
	float m_CurrentZMoveVelocity = 0.0f;
	Engine::Vector3 m_LastPosition;
	Engine::Quaternion m_LastRotation = Engine::Quaternion::identity;
	Engine::Vector3 m_LastTargetPosition;
	Engine::Handle<Engine::Transform> m_TransformTarget;
	Engine::Vector3 m_StartPosition;
	bool m_IsEnd = false;
	float m_TransitionTimer = 0.0f;
	bool m_HasInitialPose = false;
};
} // namespace Mirrowick::Brenk
