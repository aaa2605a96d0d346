#pragma once

#include "game/brenk/Transition.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"

#include <memory>
#include <string>

namespace Mirrowick::Brenk {
/// A scene-driven camera mover: when enabled it switches its camera off, and (when set to) starts its transition.
class CameraTransition : public Engine::Behaviour {
public:
	/// Reads the authored fields; "m_Camera" and the transition's "Target" name objects under this one.
	static void FromJson(const Engine::Json& json, CameraTransition& transition);

	/// The camera on, then the authored transition.
	void StartTransition();
	/// Tweens the camera's world pose to the target's pose as it is now, after the delay; nothing without a target.
	void StartTransition(const Transition& transition);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;

	bool m_ActiveOnEnable = true;
	Engine::Handle<Engine::Camera> m_Camera;
	Transition m_Transition;

protected:
	void OnEnable() override;

private:
	void ResolveAuthoredReferences();

	std::string m_CameraName;
	std::string m_TargetName;
};
} // namespace Mirrowick::Brenk
