/*
 * Tweens the object's first colour target to the target colour, choosing the tween call by the
 * kind of target. Build first records the start colour that the base class's Reset writes back, so
 * it has to run before a Reset can restore the object's own colour.
 */
#include "toolkit/tween_animators/TweenAnimatorColor.h"

#include "engine/scene_tweens/BlendableTweens.h"
#include "engine/scene_tweens/Tweens.h"

namespace Tarvo::TweenAnimators {
TweenAnimatorColor::TweenAnimatorColor(const int materialIndex, const int propertyId, const Engine::Color& startColor,
                                       const Engine::Color& targetColor, const float duration, const bool useStartEnd)
    // Nothing captured yet reads as transparent black.
    : TweenAnimatorColorBase(materialIndex, propertyId, useStartEnd ? startColor : Engine::Color(0, 0, 0, 0)),
      m_StartValue(startColor), m_TargetColor(targetColor), m_Duration(duration), m_UseStartEnd(useStartEnd) {}

Engine::Tween TweenAnimatorColor::Build(Engine::Transform& transform) {
	// GetColor throws when there is no target, so without specified start and end values a missing
	// target is reported here, before any tween is made.
	m_StartColor = m_UseStartEnd ? m_StartValue : GetColor(transform);
	const ColorTarget target = FindTarget(transform);
	if (target.Graphic != nullptr) {
		return Engine::BlendableTweens::Color(*target.Graphic, m_TargetColor, m_Duration);
	}
	if (target.Sprite != nullptr) {
		return Engine::BlendableTweens::Color(*target.Sprite, m_TargetColor, m_Duration);
	}
	if (target.Group != nullptr) {
		// A group has no colour of its own, so the target's red, green and blue are ignored.
		return Engine::Tweens::Fade(*target.Group, m_TargetColor.a, m_Duration);
	}
	if (target.Renderer != nullptr) {
		return MaterialColorTween(*target.Renderer, m_TargetColor, m_Duration);
	}
	ThrowNoColorTarget(transform);
}
} // namespace Tarvo::TweenAnimators
