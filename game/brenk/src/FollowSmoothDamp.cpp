/*
 * Keeps its object at a set offset from a marker, easing position and rotation in the frame of the
 * leading wagon. Each FollowTarget first moves the marker, onto wagon 0 or, once m_IsEnd is set,
 * gliding onto the wagon chosen by SetFuturFirstWagonTransform, and then moves the object after
 * it. RecordInitialPose has to run before that, as it supplies the offset and rotation aimed for.
 */
#include "game/brenk/FollowSmoothDamp.h"

#include "AuthoredFields.h"
#include "LevelParts.h"
#include "TrainView.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "foundations/core/Debug.h"
#include "foundations/engine_extensions/ValueExtensions.h"

namespace Mirrowick::Brenk {
void FollowSmoothDamp::FromJson(const Engine::Json& json, FollowSmoothDamp& follow) {
	using namespace AuthoredFields;
	ReadFloat(json, "m_MoveXSmoothing", follow.m_MoveXSmoothing);
	ReadFloat(json, "m_MoveYSmoothing", follow.m_MoveYSmoothing);
	ReadFloat(json, "m_MoveZSmoothing", follow.m_MoveZSmoothing);
	ReadFloat(json, "m_RotationSmoothing", follow.m_RotationSmoothing);
	ReadFloat(json, "m_TransitionDuration", follow.m_TransitionDuration);
}

void FollowSmoothDamp::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_FollowerTarget);
	map.Remap(m_TransformTarget);
}

void FollowSmoothDamp::RecordInitialPose() {
	// Only the first call counts; a later one would take a pose already moved by following as the
	// one to keep.
	if (m_HasInitialPose) {
		return;
	}
	m_HasInitialPose = true;
	m_InitialRotation = transform().localRotation();
	m_InitialOffset = transform().localPosition();
	// Until the first step the last pose is where the object stands, not the world origin.
	m_LastPosition = transform().position();
	m_LastRotation = transform().rotation();
	m_LastTargetPosition = m_LastPosition;
}

void FollowSmoothDamp::Start() {
	RecordInitialPose();
	if (Engine::Transform* const marker = m_FollowerTarget.Get()) {
		// Under the level root the marker no longer moves with its former parent; true keeps its
		// place in the world.
		marker->SetParent(LevelParts::LevelRoot(), true);
	}
}

void FollowSmoothDamp::FollowTarget() {
	const float step = Engine::Time::FixedDeltaTime();
	if (m_IsEnd) {
		FollowFuturFirstWagon();
	} else {
		FollowFirstWagon();
	}
	const Engine::Transform* const marker = m_FollowerTarget.Get();
	// Aiming at its own last position would move it by its whole offset every step, drifting away for ever: without
	// marker it aims at where the marker last was.
	const Engine::Vector3 target = marker != nullptr ? marker->position() : m_LastTargetPosition;
	m_LastTargetPosition = target;
	const Engine::Transform* const lead = TrainView::WagonTransform(0);
	const Engine::Quaternion turn = lead != nullptr ? lead->rotation() : m_LastRotation;

	// Turned into the wagon's frame so that side, height and distance ease separately. With the
	// wagon turned 90 degrees about y, a world offset of (-8, 5, 0) becomes (0, 5, -8).
	Engine::Vector3 offset = Engine::Quaternion::Inverse(turn) * (transform().position() - target);
	// The velocities are members because the damping carries them from step to step.
	offset.x = Engine::Scalar::SmoothDamp(offset.x, m_InitialOffset.x, m_CurrentXMoveVelocity, m_MoveXSmoothing,
	                                      Engine::Scalar::Infinity, step);
	offset.y = Engine::Scalar::SmoothDamp(offset.y, m_InitialOffset.y, m_CurrentYMoveVelocity, m_MoveYSmoothing,
	                                      Engine::Scalar::Infinity, step);
	offset.z = Engine::Scalar::SmoothDamp(offset.z, m_InitialOffset.z, m_CurrentZMoveVelocity, m_MoveZSmoothing,
	                                      Engine::Scalar::Infinity, step);
	m_LastPosition = target + turn * offset;
	transform().SetPosition(m_LastPosition);
	m_LastRotation = Tarvo::EngineExtensions::QuaternionExtensions::SmoothDamp(
	    transform().rotation(), turn * m_InitialRotation, m_CurrentAngularVelocity, m_RotationSmoothing, step);
	transform().SetRotation(m_LastRotation);
}

void FollowSmoothDamp::FollowFirstWagon() {
	Engine::Transform* const lead = TrainView::WagonTransform(0);
	m_TransformTarget = lead;
	Engine::Transform* const marker = m_FollowerTarget.Get();
	if (lead != nullptr && marker != nullptr) {
		marker->SetPosition(lead->position());
	}
}

void FollowSmoothDamp::FollowFuturFirstWagon() {
	if (m_TransitionTimer < m_TransitionDuration) {
		m_TransitionTimer += Engine::Time::FixedDeltaTime();
	}
	if (Engine::Transform* const marker = m_FollowerTarget.Get()) {
		// The marker is a child of the wagon by now, so local zero is the wagon itself. Halfway
		// through the duration it has covered half the way; the clamp absorbs the last step's
		// overshoot.
		marker->SetLocalPosition(Engine::Vector3::Lerp(
		    m_StartPosition, Engine::Vector3::zero, Engine::Scalar::Clamp01(m_TransitionTimer / m_TransitionDuration)));
	}
}

void FollowSmoothDamp::SetFuturFirstWagonTransform(const int index) {
	m_TransitionTimer = 0.0f;
	Engine::Transform* const wagon = TrainView::WagonTransform(index);
	if (wagon == nullptr) {
		Debug::LogWarningCat("[FollowSmoothDamp] No wagon ", index, " to glide onto; the target stays");
		return;
	}
	m_TransformTarget = wagon;
	if (Engine::Transform* const marker = m_FollowerTarget.Get()) {
		// Reparented before its local position is read, since the glide's start must be measured
		// in the new wagon's frame.
		marker->SetParent(wagon, true);
		m_StartPosition = marker->localPosition();
	}
}
} // namespace Mirrowick::Brenk
