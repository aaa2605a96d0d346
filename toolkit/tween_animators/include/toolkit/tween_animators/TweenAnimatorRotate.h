#pragma once

#include "toolkit/tween_animators/ITweenAnimator.h"
#include "toolkit/tween_animators/TweenAnimatorSpace.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tarvo::TweenAnimators {
/// Turns the object by axis × amplitude degrees (blending with other such turns), or from the start to the end
/// Euler angles the shortest way.
class TweenAnimatorRotate final : public ITweenAnimator {
public:
	TweenAnimatorRotate(TweenAnimatorSpace space, const Engine::Vector3& axis, float amplitude, float duration,
	                    const Engine::Vector3& startAngles, const Engine::Vector3& endAngles, bool useStartEnd);

	Engine::Tween Build(Engine::Transform& transform) override;
	void Reset(Engine::Transform& transform) override;

private:
	TweenAnimatorSpace m_Space;
	Engine::Vector3 m_Axis;
	float m_Amplitude;
	float m_Duration;
	Engine::Vector3 m_StartAngles;
	Engine::Vector3 m_EndAngles;
	bool m_UseStartEnd;
	Engine::Quaternion m_StartRotation;
};
} // namespace Tarvo::TweenAnimators
