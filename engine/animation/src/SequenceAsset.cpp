/*
 * Turns a sequence's JSON into tracks of clips and measures how long the result runs. ReadClip
 * builds one clip or throws the reason it can't; Read catches that, logs an error naming the clip
 * and its track, and carries on, so a bad clip costs only itself. Kinds are looked up in
 * SequenceKinds, so they must be registered before a sequence is read.
 */
#include "engine/animation/SequenceAsset.h"

#include "engine/animation/SequenceKinds.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {
void Skipped(const std::string_view asset, const std::string& what, const std::string& reason) {
	Log::Write(LogType::Error, "[Sequence] " + std::string(asset) + ": skipped " + what + ": " + reason);
}

// The clip's asset and times, or a reason to leave it out.
SequenceClip ReadClip(const Json& json, const SequenceTrack& track) {
	SequenceClip clip;
	clip.Kind = json.GetString("kind");
	clip.Asset = SequenceKinds::MakeClip(clip.Kind);
	if (clip.Asset == nullptr) {
		throw std::invalid_argument("unknown clip kind \"" + clip.Kind + "\"");
	}
	if (!track.AcceptsClipKind(clip.Kind)) {
		throw std::invalid_argument("the track takes no clip of kind \"" + clip.Kind + "\"");
	}
	const Json* const start = json.Find("start");
	// A missing start means 0. The fallback -1.0 lies outside the accepted range, so it would be
	// rejected by the check below rather than pass as a real time.
	clip.Start = start == nullptr ? 0.0 : start->AsDouble(-1.0);
	if (!std::isfinite(clip.Start) || clip.Start < 0.0) {
		throw std::invalid_argument("field start: not a time");
	}
	// The first source that answers wins: the clip's own "length", the track's default, then the
	// asset's own length. With none of them the length is -1.0, which the check below refuses. A
	// length of 0 is accepted.
	if (const Json* const length = json.Find("length")) {
		clip.Length = length->AsDouble(-1.0);
	} else if (const std::optional<double> byTrack = track.DefaultClipLength()) {
		clip.Length = *byTrack;
	} else {
		clip.Length = clip.Asset->OwnLength().value_or(-1.0);
	}
	if (!std::isfinite(clip.Length) || clip.Length < 0.0) {
		throw std::invalid_argument("field length: not a time");
	}
	if (const Json* const fields = json.Find("fields")) {
		clip.Asset->ReadFields(*fields);
	}
	return clip;
}
} // namespace

void SequenceAsset::Read(const Json& json, const std::string_view name) {
	try {
		// Guarded on its own, so that a failure here still lets the tracks load.
		ReadFields(json);
	} catch (const std::exception& error) {
		Skipped(name, "the asset's fields", error.what());
	}
	const Json* const tracks = json.Find("tracks");
	for (const Json& trackJson : tracks == nullptr ? std::vector<Json>{} : tracks->Elements()) {
		const std::string trackName = trackJson.GetString("name");
		std::unique_ptr<SequenceTrack> track = SequenceKinds::MakeTrack(trackJson.GetString("kind"));
		if (track == nullptr) {
			Skipped(name, "track \"" + trackName + "\"", "unknown track kind \"" + trackJson.GetString("kind") + "\"");
			continue;
		}
		track->m_Name = trackName;
		const Json* const clips = trackJson.Find("clips");
		for (const Json& clipJson : clips == nullptr ? std::vector<Json>{} : clips->Elements()) {
			const std::string clipName = clipJson.GetString("name");
			try {
				SequenceClip clip = ReadClip(clipJson, *track);
				clip.Name = clipName;
				track->m_Clips.push_back(std::move(clip));
			} catch (const std::exception& error) {
				Skipped(name, "clip \"" + clipName + "\" of track \"" + trackName + "\"", error.what());
			}
		}
		// SequencePlayer walks the clips in this order, so hooks fire by start time whatever the
		// order in the JSON. Being stable, the sort keeps the written order for clips with equal
		// starts.
		std::stable_sort(track->m_Clips.begin(), track->m_Clips.end(),
		                 [](const SequenceClip& left, const SequenceClip& right) { return left.Start < right.Start; });
		m_Tracks.push_back(std::move(track));
	}
}

double SequenceAsset::Duration() const {
	double duration = 0.0;
	for (const std::unique_ptr<SequenceTrack>& track : m_Tracks) {
		for (const SequenceClip& clip : track->m_Clips) {
			// The latest end over all tracks, since a long early clip may outlast the last one to
			// start. Without clips the result is 0.
			duration = std::max(duration, clip.End());
		}
	}
	return duration;
}
} // namespace Engine
