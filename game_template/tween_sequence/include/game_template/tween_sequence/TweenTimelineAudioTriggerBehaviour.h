#pragma once

#include "engine/animation/SequenceClipBehaviour.h"

#include <cstdint>

namespace Quennel::TweenSequence {
/// Plays the game's sound event m_AudioEvent as a 2D sound when its clip begins.
class TweenTimelineAudioTriggerBehaviour : public Engine::SequenceClipBehaviour {
public:
	int32_t m_AudioEvent = 0;

	void OnClipBegin(const Engine::SequenceFrame& frame) override;
};
} // namespace Quennel::TweenSequence
