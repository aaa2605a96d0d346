#pragma once

#include "engine/animation/SequenceTrack.h"

#include <string_view>

namespace Quennel::TweenSequence {
/// The template's track kind "TweenTimelineTrack": tween, audio and particle clips only, 0.25 s unless told; at each
/// graph build every clip is labelled with its asset's display name.
class TweenTimelineTrack : public Engine::SequenceTrack {
public:
	static constexpr std::string_view KIND = "TweenTimelineTrack";
	static constexpr double NEW_CLIP_LENGTH = 0.25;

	[[nodiscard]] bool AcceptsClipKind(std::string_view kind) const override;
	[[nodiscard]] std::optional<double> DefaultClipLength() const override { return NEW_CLIP_LENGTH; }
	/// An asset that is no template clip is an invalid cast: an error line, the label is kept.
	void OnMixerBuilt() override;
};
} // namespace Quennel::TweenSequence
