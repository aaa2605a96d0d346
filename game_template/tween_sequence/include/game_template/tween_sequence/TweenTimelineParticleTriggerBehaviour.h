#pragma once

#include "engine/animation/SequenceClipBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

namespace Quennel::TweenSequence {
/// Plays a particle effect when its clip begins, cleared first when asked.
class TweenTimelineParticleTriggerBehaviour : public Engine::SequenceClipBehaviour {
public:
	Engine::Handle<Engine::ParticleSystem> m_ParticleSystem;
	bool m_IncludeChildren = true;
	bool m_ClearBeforePlay = true;

	void OnClipBegin(const Engine::SequenceFrame& frame) override;
};
} // namespace Quennel::TweenSequence
