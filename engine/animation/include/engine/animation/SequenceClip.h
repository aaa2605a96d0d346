#pragma once

#include "engine/animation/SequenceClipAsset.h"

#include <memory>
#include <string>

namespace Engine {
/// A timed clip on a track.
struct SequenceClip {
	/// The registered kind its asset was made from.
	std::string Kind;
	/// The label shown on the track.
	std::string Name;
	double Start = 0.0;
	double Length = 0.0;
	std::shared_ptr<SequenceClipAsset> Asset;

	[[nodiscard]] double End() const { return Start + Length; }
};
} // namespace Engine
