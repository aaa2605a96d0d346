#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/math/AnimationCurve.h"

namespace Tarvo::Widgets {
class ShinyEffect;

/// Pops up (scale 0 to 1) each time its shine finishes a sweep.
class ShinyStar : public Engine::Behaviour {
public:
	ShinyStar() = default;
	/// A copy subscribes afresh when it wakes.
	ShinyStar(const ShinyStar& other);
	ShinyStar& operator=(const ShinyStar&) = delete;

	/// Set before the component wakes.
	Engine::Handle<ShinyEffect> m_ShinyEffect;
	float m_ScaleDuration = 0.5f;
	Engine::AnimationCurve m_ScaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Awake() override;

private:
	void Pop();

	Engine::Subscription m_Finished;
};
} // namespace Tarvo::Widgets
