/*
 * Runs a graphic's or sprite's colour along a gradient, and keeps the colour it had before for the
 * base class's Reset. The base class accepts more kinds of target than this build does.
 */
#include "toolkit/tween_animators/TweenAnimatorGradient.h"

#include "foundations/tween_helpers/TweenExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <stdexcept>

namespace Tarvo::TweenAnimators {
TweenAnimatorGradient::TweenAnimatorGradient(const int materialIndex, const int propertyId,
                                             const Engine::Gradient& targetGradient, const float duration)
    : TweenAnimatorColorBase(materialIndex, propertyId, Engine::Color(0, 0, 0, 0)), m_TargetGradient(targetGradient),
      m_Duration(duration) {}

Engine::Tween TweenAnimatorGradient::Build(Engine::Transform& transform) {
	m_StartColor = GetColor(transform);
	const ColorTarget target = FindTarget(transform);
	if (target.Graphic != nullptr) {
		return TweenHelpers::TweenExtensions::GradientTween(*target.Graphic, m_TargetGradient, m_Duration);
	}
	if (target.Sprite != nullptr) {
		return TweenHelpers::TweenExtensions::GradientTween(*target.Sprite, m_TargetGradient, m_Duration);
	}
	// Reached for a UI group or a plain renderer: GetColor above accepts them, but there is no
	// gradient tween for them here. An object without any target has already thrown in GetColor.
	throw std::runtime_error("[TweenAnimator] Could not find a gradient-applyable color property on object " +
	                         transform.sceneObject().name());
}
} // namespace Tarvo::TweenAnimators
