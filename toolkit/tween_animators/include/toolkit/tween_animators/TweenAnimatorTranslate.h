#pragma once

#include "toolkit/tween_animators/ITweenAnimator.h"
#include "toolkit/tween_animators/TweenAnimatorSpace.h"

#include "engine/math/Vector3.h"

namespace Tarvo::TweenAnimators {
/// Moves the object by axis × amplitude, or from the start to the end position; a UI rectangle moves its anchored
/// position whatever the space.
class TweenAnimatorTranslate final : public ITweenAnimator {
public:
	TweenAnimatorTranslate(TweenAnimatorSpace space, const Engine::Vector3& axis, float amplitude, float duration,
	                       const Engine::Vector3& start, const Engine::Vector3& end, bool useStartEnd);

	Engine::Tween Build(Engine::Transform& transform) override;
	void Reset(Engine::Transform& transform) override;

	/// The position of the object in the animator's space: (anchored x, anchored y, 0) for a UI rectangle.
	[[nodiscard]] static Engine::Vector3 PositionOf(const Engine::Transform& transform, TweenAnimatorSpace space);
	/// Sets what PositionOf reads (a UI rectangle keeps its anchored z).
	static void SetPositionOf(Engine::Transform& transform, TweenAnimatorSpace space, const Engine::Vector3& position);

private:
	TweenAnimatorSpace m_Space;
	Engine::Vector3 m_Axis;
	float m_Amplitude;
	float m_Duration;
	Engine::Vector3 m_Start;
	Engine::Vector3 m_End;
	bool m_UseStartEnd;
	Engine::Vector3 m_StartPosition;
};
} // namespace Tarvo::TweenAnimators
