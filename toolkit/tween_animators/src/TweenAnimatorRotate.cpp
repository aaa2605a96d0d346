/*
 * Rotates an object either by a relative turn or to fixed end angles, in local or world space.
 * Build stores the start rotation, and Reset writes it back in the same space, since a local
 * rotation applied as a world one would be wrong under a rotated parent.
 */
#include "toolkit/tween_animators/TweenAnimatorRotate.h"

#include "engine/core/Transform.h"
#include "engine/scene_tweens/BlendableTweens.h"
#include "engine/scene_tweens/Tweens.h"

namespace Tarvo::TweenAnimators {
TweenAnimatorRotate::TweenAnimatorRotate(const TweenAnimatorSpace space, const Engine::Vector3& axis,
                                         const float amplitude, const float duration,
                                         const Engine::Vector3& startAngles, const Engine::Vector3& endAngles,
                                         const bool useStartEnd)
    : m_Space(space), m_Axis(axis), m_Amplitude(amplitude), m_Duration(duration), m_StartAngles(startAngles),
      m_EndAngles(endAngles), m_UseStartEnd(useStartEnd),
      // Nothing captured yet reads as the all-zero quaternion.
      m_StartRotation(useStartEnd ? Engine::Quaternion::Euler(startAngles) : Engine::Quaternion(0, 0, 0, 0)) {}

Engine::Tween TweenAnimatorRotate::Build(Engine::Transform& transform) {
	const bool global = m_Space == TweenAnimatorSpace::Global;
	if (m_UseStartEnd) {
		m_StartRotation = Engine::Quaternion::Euler(m_StartAngles);
		return global ? Engine::Tweens::Rotate(transform, m_EndAngles, m_Duration)
		              : Engine::Tweens::LocalRotate(transform, m_EndAngles, m_Duration);
	}
	// Captured before the tween starts, because a relative turn has no other record of where it
	// began.
	m_StartRotation = global ? transform.rotation() : transform.localRotation();
	// The product is in degrees per axis: axis (0, 0, 1) with amplitude 90 turns 90 degrees about
	// z.
	return global ? Engine::Tweens::BlendableRotateBy(transform, m_Axis * m_Amplitude, m_Duration)
	              : Engine::BlendableTweens::LocalRotateBy(transform, m_Axis * m_Amplitude, m_Duration);
}

void TweenAnimatorRotate::Reset(Engine::Transform& transform) {
	if (m_Space == TweenAnimatorSpace::Global) {
		transform.SetRotation(m_StartRotation);
	} else {
		transform.SetLocalRotation(m_StartRotation);
	}
}
} // namespace Tarvo::TweenAnimators
