#pragma once

#include "engine/animation/SequenceClip.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
/// A row of clips. The plain track takes clips of every kind; a registered track kind narrows the kinds, gives new
/// clips a default length and may adjust its clips when a graph is built.
class SequenceTrack {
public:
	SequenceTrack() = default;
	SequenceTrack(const SequenceTrack&) = delete;
	SequenceTrack& operator=(const SequenceTrack&) = delete;
	virtual ~SequenceTrack() = default;

	std::string m_Name;
	/// In start order.
	std::vector<SequenceClip> m_Clips;

	[[nodiscard]] virtual bool AcceptsClipKind(std::string_view /*kind*/) const { return true; }
	/// The length of a clip that gives none; none leaves it to the clip's kind.
	[[nodiscard]] virtual std::optional<double> DefaultClipLength() const { return std::nullopt; }
	/// Called at every graph build, before the clips' behaviours are made.
	virtual void OnMixerBuilt() {}
};
} // namespace Engine
