/*
 * Turns screen drags into a clamped sideways position. UpdateTargetPosition converts a drag in
 * pixels to world units and adds it to a stored target, and ManualUpdate writes that target to the
 * transform's local x. StartMove seeds the target and sets the flag that both of them check.
 * Tweens can animate the position and the clamp range, under separate ids so that one can be
 * stopped without the other.
 */
#include "toolkit/widgets/MoveLateral.h"

#include "foundations/core/Debug.h"
#include "foundations/engine_extensions/TransformExtensions.h"

#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Widgets {
void MoveLateral::StartMove() {
	m_DefaultClampValue = m_ClampValue;
	// Starting from the present x keeps the first ManualUpdate from making the object jump.
	m_TargetPosition = transform().localPosition().x;
	m_CanMove = true;
}

void MoveLateral::UpdateTargetPosition(const Engine::Vector2& delta) {
	const Engine::Camera* camera = m_Camera.Get();
	if (camera == nullptr) {
		Debug::LogError("You need a referenced <b>Camera</b> to update the target position!");
		return;
	}
	if (!m_CanMove) {
		return;
	}
	const Engine::Transform& own = transform();
	const Engine::Vector3 centre = own.position() - Engine::Vector3(own.localPosition().x, 0.0f, 0.0f);
	const Engine::Vector3 left = centre + own.right() * m_ClampValue.x;
	const Engine::Vector3 right = centre + own.right() * m_ClampValue.y;
	// The two clamp bounds serve as a ruler between pixels and world units. If they lie 4 units
	// apart and 400 pixels apart on screen, the ratio is 0.01, so a drag of 50 pixels shifts the
	// target by 0.5 before the multiplier.
	const float screenWidth = camera->WorldToScreenPoint(right).x - camera->WorldToScreenPoint(left).x;
	const float ratio = Engine::Vector3::Distance(left, right) / screenWidth;
	// Bounds that meet on screen measure nothing: the target stays rather than turning infinite or undefined.
	if (!std::isfinite(ratio)) {
		return;
	}
	m_TargetPosition = std::clamp(m_TargetPosition + delta.x * ratio * m_Multiplier, m_ClampValue.x, m_ClampValue.y);
}

void MoveLateral::ManualUpdate() {
	if (m_CanMove) {
		EngineExtensions::TransformExtensions::SetPositionX(transform(), m_TargetPosition, Engine::Space::Self);
	}
}

void MoveLateral::StartLateralPositionAnimation(const float position, const float duration) {
	StopLateralPositionAnimation();
	const std::string id = TweenId(TWEEN_LATERAL_POSITION_ID);
	// Both tweens are needed and share one id, so one Kill stops the pair. Without the second,
	// ManualUpdate would keep writing the old target over the animated position.
	Engine::Tweens::MoveAxis(transform(), Engine::Axis::X, position, duration).SetId(id);
	Engine::TweenManager::Default()
	    .To<float>([this] { return m_TargetPosition; }, [this](const float value) { m_TargetPosition = value; },
	               position, duration)
	    .SetId(id)
	    .SetTarget(Engine::Tweens::TargetOf(sceneObject()));
}

void MoveLateral::StopLateralPositionAnimation() {
	Engine::TweenManager::Default().Kill(TweenId(TWEEN_LATERAL_POSITION_ID));
}

void MoveLateral::StartClampAnimation(const Engine::Vector2& newClamp, const float duration) {
	StopClampAnimation();
	Engine::TweenManager::Default()
	    .To<Engine::Vector2>([this] { return m_ClampValue; },
	                         [this](const Engine::Vector2& value) { m_ClampValue = value; }, newClamp, duration)
	    .SetId(TweenId(TWEEN_CLAMP_ID))
	    .SetTarget(Engine::Tweens::TargetOf(sceneObject()));
}

void MoveLateral::StopClampAnimation() {
	Engine::TweenManager::Default().Kill(TweenId(TWEEN_CLAMP_ID));
}

std::string MoveLateral::TweenId(const std::string_view prefix) const {
	return std::string(prefix) + std::to_string(sceneObject().GetInstanceID());
}
} // namespace Tarvo::Widgets
