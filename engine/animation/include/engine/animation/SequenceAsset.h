#pragma once

#include "engine/animation/SequenceTrack.h"
#include "engine/json/Json.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
/// A sequence: tracks of timed clips. Its JSON form:
///   {<the asset's own fields>, "tracks": [{"kind": "<track kind, optional>", "name": "...",
///     "clips": [{"kind": "<clip kind>", "name": "...", "start": s, "length": s (optional), "fields": {...}}]}]}
/// A clip without a length takes its track's default, else its kind's own length.
class SequenceAsset {
public:
	SequenceAsset() = default;
	SequenceAsset(const SequenceAsset&) = delete;
	SequenceAsset& operator=(const SequenceAsset&) = delete;
	virtual ~SequenceAsset() = default;

	std::vector<std::unique_ptr<SequenceTrack>> m_Tracks;

	/// Reads the asset's own fields, then its tracks. A track of an unknown kind, and a clip of an unknown kind, of a
	/// kind its track refuses, without a usable length or with a bad field, is left out with an error line naming
	/// it and name; the rest loads.
	void Read(const Json& json, std::string_view name);
	/// The end of the last clip, 0 without clips.
	[[nodiscard]] double Duration() const;

protected:
	/// The derived asset's own fields; raises std::invalid_argument for a bad one (the asset keeps its default).
	virtual void ReadFields(const Json& /*json*/) {}
};
} // namespace Engine
