#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

#include <string>
#include <string_view>

namespace Tarvo::Widgets {
/// Sideways motion in local x from finger drags, clamped to a range, with tweens for the position and the clamp.
/// Moves only when its owner feeds it drags and calls ManualUpdate between StartMove and StopMove.
class MoveLateral : public Engine::Behaviour {
public:
	static constexpr std::string_view TWEEN_LATERAL_POSITION_ID = "MoveLateral_LateralPosition";
	static constexpr std::string_view TWEEN_CLAMP_ID = "MoveLateral_Clamp";

	/// How far a drag moves the target, relative to the finger.
	float m_Multiplier = 2.0f;
	/// Minimum and maximum local x.
	Engine::Vector2 m_ClampValue{-3.0f, 3.0f};

	/// Local x to reach.
	[[nodiscard]] float TargetPosition() const { return m_TargetPosition; }
	[[nodiscard]] const Engine::Vector2& DefaultClampValue() const { return m_DefaultClampValue; }
	/// The camera screen distances are measured with.
	void SetCamera(Engine::Camera* camera) { m_Camera = Engine::Handle<Engine::Camera>(camera); }
	/// Keeps the clamp as the default and starts from the current local x.
	void StartMove();
	void StopMove() { m_CanMove = false; }
	/// Moves the target by the drag's x (screen pixels) as world distance, clamped. Without a camera an error and no
	/// change; while the clamp bounds coincide on screen, no change.
	void UpdateTargetPosition(const Engine::Vector2& delta);
	/// Sets the local x to the target while moving.
	void ManualUpdate();
	/// Tweens the world x and the target to position over duration seconds, replacing a running such tween.
	void StartLateralPositionAnimation(float position, float duration);
	void StopLateralPositionAnimation();
	/// Tweens both clamp bounds to newClamp over duration seconds, replacing a running clamp tween.
	void StartClampAnimation(const Engine::Vector2& newClamp, float duration);
	void StopClampAnimation();
	/// Tweens the clamp back to the one kept by StartMove.
	void ResetClamp(const float duration) { StartClampAnimation(m_DefaultClampValue, duration); }

private:
	[[nodiscard]] std::string TweenId(std::string_view prefix) const;

	Engine::Handle<Engine::Camera> m_Camera;
	Engine::Vector2 m_DefaultClampValue;
	float m_TargetPosition = 0.0f;
	bool m_CanMove = false;
};
} // namespace Tarvo::Widgets
