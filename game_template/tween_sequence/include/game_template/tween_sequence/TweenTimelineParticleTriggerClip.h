#pragma once

#include "game_template/tween_sequence/ITweenTimelineClip.h"

#include "engine/animation/SequenceClipAsset.h"

#include <string>
#include <string_view>

namespace Quennel::TweenSequence {
/// Clip kind "TweenTimelineParticleTriggerClip": a particle cue; "m_ParticleSystem" names the object carrying the
/// effect in the player's table.
class TweenTimelineParticleTriggerClip : public Engine::SequenceClipAsset, public ITweenTimelineClip {
public:
	static constexpr std::string_view KIND = "TweenTimelineParticleTriggerClip";

	std::string m_ParticleSystem;
	bool m_IncludeChildren = true;
	bool m_ClearBeforePlay = true;

	void ReadFields(const Engine::Json& fields) override;
	[[nodiscard]] std::unique_ptr<Engine::SequenceClipBehaviour>
	CreateBehaviour(const Engine::SequenceReferences& references) const override;
	/// 0.1 s in single precision.
	[[nodiscard]] std::optional<double> OwnLength() const override { return static_cast<double>(0.1f); }
	[[nodiscard]] std::string GetDisplayName() const override { return "Particle"; }
};
} // namespace Quennel::TweenSequence
