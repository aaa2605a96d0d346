#pragma once

#include "toolkit/tween_animators/TweenAnimatorColorBase.h"

#include "engine/math/Gradient.h"

namespace Tarvo::TweenAnimators {
/// Colours a UI graphic or a sprite along the target gradient.
class TweenAnimatorGradient final : public TweenAnimatorColorBase {
public:
	TweenAnimatorGradient(int materialIndex, int propertyId, const Engine::Gradient& targetGradient, float duration);

	Engine::Tween Build(Engine::Transform& transform) override;

private:
	Engine::Gradient m_TargetGradient;
	float m_Duration;
};
} // namespace Tarvo::TweenAnimators
