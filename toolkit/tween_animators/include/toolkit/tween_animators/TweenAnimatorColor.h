#pragma once

#include "toolkit/tween_animators/TweenAnimatorColorBase.h"

namespace Tarvo::TweenAnimators {
/// Changes the colour target to the target colour (a UI group fades its alpha to the target's alpha).
class TweenAnimatorColor final : public TweenAnimatorColorBase {
public:
	TweenAnimatorColor(int materialIndex, int propertyId, const Engine::Color& startColor,
	                   const Engine::Color& targetColor, float duration, bool useStartEnd);

	Engine::Tween Build(Engine::Transform& transform) override;

private:
	Engine::Color m_StartValue;
	Engine::Color m_TargetColor;
	float m_Duration;
	bool m_UseStartEnd;
};
} // namespace Tarvo::TweenAnimators
