#pragma once

#include "engine/animation/SequenceClipAsset.h"
#include "engine/animation/SequenceTrack.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
/// The clip and track kinds a sequence asset may name, registered by the packages that define them. Main thread.
class SequenceKinds {
public:
	using ClipFactory = std::function<std::unique_ptr<SequenceClipAsset>()>;
	using TrackFactory = std::function<std::unique_ptr<SequenceTrack>()>;

	/// Registers or replaces kind.
	static void RegisterClip(const std::string& kind, ClipFactory factory);
	static void RegisterTrack(const std::string& kind, TrackFactory factory);
	/// A new asset of kind; nullptr for an unknown kind.
	[[nodiscard]] static std::unique_ptr<SequenceClipAsset> MakeClip(std::string_view kind);
	/// A new track of kind, the plain track for the empty kind; nullptr for an unknown kind.
	[[nodiscard]] static std::unique_ptr<SequenceTrack> MakeTrack(std::string_view kind);
};
} // namespace Engine
