#pragma once

#include "toolkit/tween_animators/ITweenAnimator.h"

#include "engine/math/Vector3.h"

namespace Tarvo::TweenAnimators {
/// Grows the local scale by axis × amplitude, or from the start to the end scale.
class TweenAnimatorScale final : public ITweenAnimator {
public:
	TweenAnimatorScale(const Engine::Vector3& axis, float amplitude, float duration, const Engine::Vector3& start,
	                   const Engine::Vector3& end, bool useStartEnd);

	Engine::Tween Build(Engine::Transform& transform) override;
	void Reset(Engine::Transform& transform) override;

private:
	Engine::Vector3 m_Axis;
	float m_Amplitude;
	float m_Duration;
	Engine::Vector3 m_Start;
	Engine::Vector3 m_End;
	bool m_UseStartEnd;
	Engine::Vector3 m_StartScale;
};
} // namespace Tarvo::TweenAnimators
