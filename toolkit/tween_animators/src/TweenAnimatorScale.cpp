/*
 * Builds a tween of a transform's local scale and keeps the scale it started from, so that Reset
 * can put it back later.
 */
#include "toolkit/tween_animators/TweenAnimatorScale.h"

#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"

namespace Tarvo::TweenAnimators {
TweenAnimatorScale::TweenAnimatorScale(const Engine::Vector3& axis, const float amplitude, const float duration,
                                       const Engine::Vector3& start, const Engine::Vector3& end, const bool useStartEnd)
    : m_Axis(axis), m_Amplitude(amplitude), m_Duration(duration), m_Start(start), m_End(end),
      m_UseStartEnd(useStartEnd), m_StartScale(useStartEnd ? start : Engine::Vector3{}) {}

Engine::Tween TweenAnimatorScale::Build(Engine::Transform& transform) {
	// With given start and end values, Build only notes the start; writing it to the transform is
	// left to Reset.
	if (m_UseStartEnd) {
		m_StartScale = m_Start;
		return Engine::Tweens::Scale(transform, m_End, m_Duration);
	}
	m_StartScale = transform.localScale();
	return Engine::Tweens::Scale(transform, m_StartScale + m_Axis * m_Amplitude, m_Duration);
}

void TweenAnimatorScale::Reset(Engine::Transform& transform) {
	transform.SetLocalScale(m_StartScale);
}
} // namespace Tarvo::TweenAnimators
