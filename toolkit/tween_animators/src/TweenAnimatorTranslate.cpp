/*
 * Moves a transform to a target position and remembers where the move began. Build settles the
 * start and the end, then picks the tween: anchored for a UI rectangle, otherwise world or local
 * by the chosen space. Reset writes back the kept start through SetPositionOf, which chooses in
 * the same order, so both work in the same coordinates.
 */
#include "toolkit/tween_animators/TweenAnimatorTranslate.h"

#include "engine/core/Transform.h"
#include "engine/scene_tweens/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::TweenAnimators {
// A given start is stored at once, so Reset can apply it even before the first Build.
TweenAnimatorTranslate::TweenAnimatorTranslate(const TweenAnimatorSpace space, const Engine::Vector3& axis,
                                               const float amplitude, const float duration,
                                               const Engine::Vector3& start, const Engine::Vector3& end,
                                               const bool useStartEnd)
    : m_Space(space), m_Axis(axis), m_Amplitude(amplitude), m_Duration(duration), m_Start(start), m_End(end),
      m_UseStartEnd(useStartEnd), m_StartPosition(useStartEnd ? start : Engine::Vector3{}) {}

Engine::Vector3 TweenAnimatorTranslate::PositionOf(const Engine::Transform& transform, const TweenAnimatorSpace space) {
	// The rectangle check comes first, so the space has no effect on UI objects; their z is
	// reported as 0.
	if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&transform)) {
		const Engine::Vector2 anchored = rect->anchoredPosition();
		return {anchored.x, anchored.y, 0.0f};
	}
	return space == TweenAnimatorSpace::Global ? transform.position() : transform.localPosition();
}

void TweenAnimatorTranslate::SetPositionOf(Engine::Transform& transform, const TweenAnimatorSpace space,
                                           const Engine::Vector3& position) {
	if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform)) {
		rect->SetAnchoredPosition({position.x, position.y});
	} else if (space == TweenAnimatorSpace::Global) {
		transform.SetPosition(position);
	} else {
		transform.SetLocalPosition(position);
	}
}

Engine::Tween TweenAnimatorTranslate::Build(Engine::Transform& transform) {
	Engine::Vector3 end = m_End;
	if (m_UseStartEnd) {
		m_StartPosition = m_Start;
	} else {
		m_StartPosition = PositionOf(transform, m_Space);
		// From (3, 0, 0), the axis (0, 1, 0) with amplitude 2 gives the end (3, 2, 0).
		end = m_StartPosition + m_Axis * m_Amplitude;
	}
	if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform)) {
		return Engine::Tweens::AnchorMove3D(*rect, end, m_Duration);
	}
	return m_Space == TweenAnimatorSpace::Global ? Engine::Tweens::Move(transform, end, m_Duration)
	                                             : Engine::Tweens::LocalMove(transform, end, m_Duration);
}

void TweenAnimatorTranslate::Reset(Engine::Transform& transform) {
	SetPositionOf(transform, m_Space, m_StartPosition);
}
} // namespace Tarvo::TweenAnimators
