/*
 * Makes a star pop from nothing to full size whenever its linked shiny effect raises OnFinished.
 */
#include "toolkit/widgets/ShinyStar.h"

#include "toolkit/widgets/ShinyEffect.h"

#include "engine/scene_tweens/Tweens.h"

namespace Tarvo::Widgets {
// The subscription is not copied, because its callback captures the source's this; Awake makes a
// new one.
ShinyStar::ShinyStar(const ShinyStar& other)
    : Behaviour(other), m_ShinyEffect(other.m_ShinyEffect), m_ScaleDuration(other.m_ScaleDuration),
      m_ScaleCurve(other.m_ScaleCurve) {}

void ShinyStar::Awake() {
	if (ShinyEffect* effect = m_ShinyEffect.Get()) {
		m_Finished = effect->OnFinished.Subscribe([this] { Pop(); });
	}
}

void ShinyStar::Pop() {
	transform().SetLocalScale(Engine::Vector3::zero);
	Engine::Tweens::Scale(transform(), 1.0f, m_ScaleDuration).SetEase(m_ScaleCurve);
}
} // namespace Tarvo::Widgets
