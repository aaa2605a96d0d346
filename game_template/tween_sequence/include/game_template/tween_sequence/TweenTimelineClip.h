#pragma once

#include "game_template/tween_sequence/ITweenTimelineClip.h"
#include "game_template/tween_sequence/TweenClipParameters.h"

#include "engine/animation/SequenceClipAsset.h"

#include <string>
#include <string_view>

namespace Quennel::TweenSequence {
/// Clip kind "TweenTimelineClip": one tween on a named scene object. Its "fields" use the member names below
/// ("m_AnimationType" and "m_ScreenDirectionParameter" by member name, vectors and colours as arrays, the three
/// scene references as names in the player's table).
class TweenTimelineClip : public Engine::SequenceClipAsset, public ITweenTimelineClip, public TweenClipParameters {
public:
	static constexpr std::string_view KIND = "TweenTimelineClip";

	std::string m_AffectedTransform;
	std::string m_TargetTransformParameter;
	std::string m_InitialTransformParameter;

	void ReadFields(const Engine::Json& fields) override;
	[[nodiscard]] std::unique_ptr<Engine::SequenceClipBehaviour>
	CreateBehaviour(const Engine::SequenceReferences& references) const override;
	/// The animation type's name, e.g. "Scale".
	[[nodiscard]] std::string GetDisplayName() const override;
};
} // namespace Quennel::TweenSequence
