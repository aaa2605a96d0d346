/*
 * Carries the object this component sits on along a Bezier path, with a separately referenced
 * camera switched on for the ride. OnEnable finds the camera and the path by their authored names
 * and keeps the camera off until StartFollow turns it on, rewinds the timer and starts the
 * optional rotation tween. From then on Update samples the path once per frame, and the rotation
 * runs on its own duration, independent of the movement.
 */
#include "game/brenk/CameraPathFollower.h"

#include "AuthoredFields.h"

#include "engine/core/Time.h"
#include "engine/scene_tweens/Tweens.h"

namespace Mirrowick::Brenk {
void CameraPathFollower::FromJson(const Engine::Json& json, CameraPathFollower& follower) {
	using namespace AuthoredFields;
	ReadBool(json, "m_ActiveOnEnable", follower.m_ActiveOnEnable);
	ReadString(json, "m_Camera", follower.m_CameraName);
	ReadString(json, "m_Path", follower.m_PathName);
	ReadFloat(json, "m_PositionDuration", follower.m_PositionDuration);
	ReadBool(json, "m_NeedRotate", follower.m_NeedRotate);
	ReadVector3(json, "m_TargetRotation", follower.m_TargetRotation);
	ReadFloat(json, "m_RotationDuration", follower.m_RotationDuration);
}

void CameraPathFollower::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Camera);
	map.Remap(m_Path);
}

void CameraPathFollower::ResolveAuthoredReferences() {
	if (!m_Camera) {
		m_Camera = AuthoredFields::FindComponent<Engine::Camera>(*this, m_CameraName);
	}
	if (!m_Path) {
		m_Path = AuthoredFields::FindComponent<Tarvo::Bezier::BezierPath>(*this, m_PathName);
	}
}

void CameraPathFollower::OnEnable() {
	ResolveAuthoredReferences();
	if (Engine::Camera* const camera = m_Camera.Get()) {
		camera->SetEnabled(false);
	}
	if (m_ActiveOnEnable) {
		StartFollow();
	}
}

void CameraPathFollower::StartFollow() {
	ResolveAuthoredReferences();
	if (Engine::Camera* const camera = m_Camera.Get()) {
		camera->SetEnabled(true);
	}
	m_FollowTimer = 0.0f;
	m_Follow = true;
	Rotate();
}

void CameraPathFollower::Rotate() {
	if (m_NeedRotate) {
		Engine::Tweens::LocalRotate(transform(), m_TargetRotation, m_RotationDuration).SetEase(m_RotationCurve);
	}
}

void CameraPathFollower::Update() {
	const Tarvo::Bezier::BezierPath* const path = m_Path.Get();
	if (!m_Follow || path == nullptr) {
		return;
	}
	// With a duration of 2 and a timer at 0.5, progress is 0.25, and the curve turns that into the
	// path parameter. A zero duration gives 0/0, which does not compare below 1, so the object
	// goes straight to the end.
	const float progress = m_FollowTimer / m_PositionDuration;
	if (progress < 1.0f) {
		transform().SetLocalPosition(path->EvaluateBezier(m_PositionCurve.Evaluate(progress)));
		m_FollowTimer += Engine::Time::DeltaTime();
	} else {
		m_Follow = false;
		// The last frame usually oversteps the duration, so the end point is set outright and the
		// curve is not consulted.
		transform().SetLocalPosition(path->EvaluateBezier(LAST_PATH_PARAMETER));
	}
}
} // namespace Mirrowick::Brenk
