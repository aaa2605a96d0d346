#pragma once

#include "game_template/tween_sequence/ITweenTimelineClip.h"

#include "engine/animation/SequenceClipAsset.h"

#include <cstdint>
#include <string_view>

namespace Quennel::TweenSequence {
/// Clip kind "TweenTimelineAudioTriggerClip": a sound cue; its field "m_AudioEvent" is the sound's number.
class TweenTimelineAudioTriggerClip : public Engine::SequenceClipAsset, public ITweenTimelineClip {
public:
	static constexpr std::string_view KIND = "TweenTimelineAudioTriggerClip";

	int32_t m_AudioEvent = 0;

	void ReadFields(const Engine::Json& fields) override;
	[[nodiscard]] std::unique_ptr<Engine::SequenceClipBehaviour>
	CreateBehaviour(const Engine::SequenceReferences& references) const override;
	/// 0.1 s in single precision.
	[[nodiscard]] std::optional<double> OwnLength() const override { return static_cast<double>(0.1f); }
	[[nodiscard]] std::string GetDisplayName() const override { return "Audio"; }
};
} // namespace Quennel::TweenSequence
