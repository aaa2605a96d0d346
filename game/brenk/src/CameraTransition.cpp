/*
 * Tweens a camera from where it stands to the pose of a target object, after an optional delay.
 * OnEnable resolves the authored names and keeps the camera off until StartTransition switches it
 * on and passes the authored settings to the overload that creates the tweens. Position and
 * rotation are two separate tweens.
 */
#include "game/brenk/CameraTransition.h"

#include "AuthoredFields.h"

#include "engine/scene_tweens/Tweens.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void CameraTransition::FromJson(const Engine::Json& json, CameraTransition& transition) {
	using namespace AuthoredFields;
	ReadBool(json, "m_ActiveOnEnable", transition.m_ActiveOnEnable);
	ReadString(json, "m_Camera", transition.m_CameraName);
	// Without this block the target name stays as it was and the timings keep their defaults.
	if (const Engine::Json* const authored = json.Find("m_Transition")) {
		ReadString(*authored, "Target", transition.m_TargetName);
		ReadFloat(*authored, "Delay", transition.m_Transition.Delay);
		ReadFloat(*authored, "PositionDuration", transition.m_Transition.PositionDuration);
		ReadFloat(*authored, "RotationDuration", transition.m_Transition.RotationDuration);
	}
}

void CameraTransition::RemapReferences(const Engine::CloneMap& map) {
	map.Remap(m_Camera);
	map.Remap(m_Transition.Target);
}

void CameraTransition::ResolveAuthoredReferences() {
	if (!m_Camera) {
		m_Camera = AuthoredFields::FindComponent<Engine::Camera>(*this, m_CameraName);
	}
	// A target that is already set wins over the authored name, and an empty name skips the
	// search.
	if (!m_Transition.Target && !m_TargetName.empty()) {
		if (Engine::SceneObject* const target = AuthoredFields::FindObject(*this, m_TargetName)) {
			m_Transition.Target = target->transform();
		}
	}
}

void CameraTransition::OnEnable() {
	ResolveAuthoredReferences();
	if (Engine::Camera* const camera = m_Camera.Get()) {
		camera->SetEnabled(false);
	}
	if (m_ActiveOnEnable) {
		StartTransition();
	}
}

void CameraTransition::StartTransition() {
	ResolveAuthoredReferences();
	if (Engine::Camera* const camera = m_Camera.Get()) {
		camera->SetEnabled(true);
	}
	StartTransition(m_Transition);
}

// Uses the camera as already resolved and does not switch it on, so a caller with its own settings
// has to see to both.
void CameraTransition::StartTransition(const Transition& transition) {
	Engine::Camera* const camera = m_Camera.Get();
	const Engine::Transform* const target = transition.Target.Get();
	if (camera == nullptr || target == nullptr) {
		Debug::LogWarningCat("[CameraTransition] No camera or target on ", sceneObject().name(), "; no move");
		return;
	}
	Engine::Transform& moved = camera->transform();
	// The target's pose is read at the call, not when the delay ends. Both tweens share the delay,
	// but with durations of 2 and 1 the turn finishes halfway through the move.
	Engine::Tweens::Move(moved, target->position(), transition.PositionDuration)
	    .SetEase(transition.PositionCurve)
	    .SetDelay(transition.Delay);
	Engine::Tweens::Rotate(moved, target->eulerAngles(), transition.RotationDuration)
	    .SetEase(transition.RotationCurve)
	    .SetDelay(transition.Delay);
}
} // namespace Mirrowick::Brenk
