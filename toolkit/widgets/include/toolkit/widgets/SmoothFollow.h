#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"

namespace Tarvo::Widgets {
/// Moves toward a target at a bounded rate every frame, on all axes or only some.
class SmoothFollow : public Engine::Behaviour {
public:
	Engine::Vector3 m_Offset;
	bool m_OnlyY = false;
	bool m_OnlyX = false;
	bool m_Follow_X_and_Z = false;

	/// Units per second.
	[[nodiscard]] float SmoothPosition() const { return m_SmoothPosition; }
	void SetSmoothPosition(const float speed) { m_SmoothPosition = speed; }
	/// The fraction of the turn toward the target's rotation taken each frame.
	[[nodiscard]] float SmoothRotation() const { return m_SmoothRotation; }
	void SetSmoothRotation(const float fraction) { m_SmoothRotation = fraction; }
	void SetTarget(Engine::Transform* target) { m_Target = Engine::Handle<Engine::Transform>(target); }
	/// World position zero, rotation identity.
	void ResetPosition();
	/// Settings as stored, under their names or the earlier "smoothPosition", "smoothRotation", "offset" ({x, y, z}),
	/// "OnlyY" and "OnlyX"; a setting not stored keeps its value.
	void ReadSettings(const Engine::Json& json);

protected:
	void Update() override;

private:
	Engine::Handle<Engine::Transform> m_Target;
	float m_SmoothPosition = 0.125f;
	float m_SmoothRotation = 0.125f;
};
} // namespace Tarvo::Widgets
