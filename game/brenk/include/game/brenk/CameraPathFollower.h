#pragma once

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// A scene-driven camera mover that flies its object along a Bezier path in m_PositionDuration seconds, the path
/// read in curve coordinates as the object's local position, and stops at the path's end.
class CameraPathFollower : public Engine::Behaviour {
public:
	/// The largest parameter below 1 the path is read at, in single precision.
	static constexpr float LAST_PATH_PARAMETER = 0.9999999f;

	/// Reads the authored fields; "m_Camera" and "m_Path" name objects under this one ("" for itself).
	static void FromJson(const Engine::Json& json, CameraPathFollower& follower);

	/// The camera on and the flight restarted from the path's start; turns too when asked to.
	void StartFollow();
	/// Tweens the local rotation to m_TargetRotation when m_NeedRotate is set.
	void Rotate();

	[[nodiscard]] bool IsFollowing() const { return m_Follow; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	bool m_ActiveOnEnable = true;
	Engine::Handle<Engine::Camera> m_Camera;
	Engine::Handle<Tarvo::Bezier::BezierPath> m_Path;
	float m_PositionDuration = 4.0f;
	Engine::AnimationCurve m_PositionCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	bool m_NeedRotate = true;
	/// Euler angles in degrees.
	Engine::Vector3 m_TargetRotation;
	float m_RotationDuration = 4.0f;
	Engine::AnimationCurve m_RotationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

protected:
	void OnEnable() override;
	void Update() override;

private:
	void ResolveAuthoredReferences();

	bool m_Follow = false;
	float m_FollowTimer = 0.0f;
	std::string m_CameraName;
	std::string m_PathName;
};
} // namespace Mirrowick::Brenk
