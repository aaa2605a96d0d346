#pragma once

#include "toolkit/tween_animators/ITweenAnimator.h"

namespace Tarvo::TweenAnimators {
/// Moves the fill amount of the object's UI image to the target fill.
class TweenAnimatorFill final : public ITweenAnimator {
public:
	TweenAnimatorFill(float startFill, float targetFill, float duration, bool useStartEnd);

	Engine::Tween Build(Engine::Transform& transform) override;
	void Reset(Engine::Transform& transform) override;

private:
	float m_StartValue;
	float m_TargetFill;
	float m_Duration;
	bool m_UseStartEnd;
	float m_StartFill;
};
} // namespace Tarvo::TweenAnimators
