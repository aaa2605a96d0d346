/*
 * Runs a sequence over time and tells each clip's behaviour when it begins and is left. BuildGraph
 * makes one instance per clip, Step compares the clips with the new time, and End drops the graph
 * and raises OnSequenceEnded. Update drives Step while playing; Evaluate drives it once at the
 * current time. Instances point at clips inside the asset, so its clip lists must stay unchanged
 * while a graph exists.
 */
#include "engine/animation/SequencePlayer.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {
// Clamps the time into the clip: leaving a 0.5 s clip 0.6 s after its start reports 0.5, and
// jumping to before its start reports 0.
SequenceFrame FrameOf(const SequenceClip& clip, const double localTime, const bool playback) {
	return SequenceFrame{playback, std::clamp(localTime, 0.0, clip.Length), clip.Length};
}
} // namespace

void SequencePlayer::Start() {
	if (m_PlayAtStart) {
		Play();
	}
}

void SequencePlayer::OnDestroy() {
	m_Graph.clear();
	m_HasGraph = false;
}

void SequencePlayer::BuildGraph() {
	// Raised on every build and end, so a Step whose hook caused it can tell that its instances
	// are gone.
	++m_GraphGeneration;
	m_Graph.clear();
	// Set even without an asset, so Evaluate does not build an empty graph again on each call.
	m_HasGraph = true;
	if (m_Asset == nullptr) {
		return;
	}
	for (const std::unique_ptr<SequenceTrack>& track : m_Asset->m_Tracks) {
		RunGuarded("SequenceTrack.OnMixerBuilt", [&] { track->OnMixerBuilt(); });
		for (const SequenceClip& clip : track->m_Clips) {
			ClipInstance instance;
			instance.Clip = &clip;
			RunGuarded("SequenceClipAsset.CreateBehaviour",
			           [&] { instance.Behaviour = clip.Asset->CreateBehaviour(m_References); });
			m_Graph.push_back(std::move(instance));
		}
	}
	// A second pass, so that all behaviours exist before the first OnGraphStart runs.
	for (ClipInstance& instance : m_Graph) {
		if (instance.Behaviour != nullptr) {
			RunGuarded("SequenceClipBehaviour.OnGraphStart", [&] { instance.Behaviour->OnGraphStart(); });
		}
	}
}

void SequencePlayer::Begin(ClipInstance& instance, const double localTime, const bool playback) {
	// Marked before the hook runs: a hook that rebuilds the graph destroys this instance, so
	// nothing may touch it afterwards.
	instance.Entered = true;
	if (instance.Behaviour != nullptr) {
		const SequenceFrame frame = FrameOf(*instance.Clip, localTime, playback);
		RunGuarded("SequenceClipBehaviour.OnClipBegin", [&] { instance.Behaviour->OnClipBegin(frame); });
	}
}

void SequencePlayer::Leave(ClipInstance& instance, const double localTime, const bool playback) {
	instance.Entered = false;
	if (instance.Behaviour != nullptr) {
		const SequenceFrame frame = FrameOf(*instance.Clip, localTime, playback);
		RunGuarded("SequenceClipBehaviour.OnClipPause", [&] { instance.Behaviour->OnClipPause(frame); });
	}
}

void SequencePlayer::Step(const double from, const double to, const bool playback) {
	// A hook may stop or rebuild the sequence: the walk ends with the graph it started on.
	const std::uint64_t generation = m_GraphGeneration;
	for (std::size_t i = 0; i < m_Graph.size(); ++i) {
		ClipInstance& instance = m_Graph[i];
		const SequenceClip& clip = *instance.Clip;
		// The end is exclusive: with clips over [0, 0.5) and [0.5, 1.0), time 0.5 is inside the
		// second only.
		const bool inside = clip.Start <= to && to < clip.End();
		if (instance.Entered && !inside) {
			Leave(instance, to - clip.Start, playback);
		} else if (!instance.Entered && inside) {
			Begin(instance, to - clip.Start, playback);
		} else if (!instance.Entered && playback && from < clip.Start && to >= clip.End()) {
			// The step jumped over the whole clip, as from 0.2 to 0.4 over [0.25, 0.35), so it
			// begins and is left at once, both at its full length. Only playback does this;
			// Evaluate skips such clips.
			const double length = clip.Length;
			Begin(instance, length, playback);
			// If the begin hook replaced the graph, instance no longer exists and must not be
			// left.
			if (m_GraphGeneration == generation) {
				Leave(instance, length, playback);
			}
		}
		if (m_GraphGeneration != generation) {
			return;
		}
	}
}

void SequencePlayer::PauseEntered() {
	// Entered stays set, which is how Resume knows the clips to begin again.
	for (ClipInstance& instance : m_Graph) {
		if (instance.Entered && instance.Behaviour != nullptr) {
			const SequenceFrame frame = FrameOf(*instance.Clip, m_Time - instance.Clip->Start, true);
			RunGuarded("SequenceClipBehaviour.OnClipPause", [&] { instance.Behaviour->OnClipPause(frame); });
		}
	}
}

void SequencePlayer::Play() {
	if (m_Asset == nullptr || m_State == SequenceState::Playing) {
		return;
	}
	// Playing on from a pause keeps the time and the behaviours; from any other state the sequence
	// restarts at 0 with new ones.
	if (m_State == SequenceState::Paused) {
		Resume();
		return;
	}
	m_Time = 0.0;
	BuildGraph();
	m_State = SequenceState::Playing;
	// From before 0, so a clip of no length at 0 still begins and is left.
	Step(-1.0, 0.0, true);
}

void SequencePlayer::Pause() {
	if (m_State != SequenceState::Playing) {
		return;
	}
	m_State = SequenceState::Paused;
	PauseEntered();
}

void SequencePlayer::Resume() {
	if (m_State != SequenceState::Paused) {
		return;
	}
	m_State = SequenceState::Playing;
	for (ClipInstance& instance : m_Graph) {
		if (instance.Entered) {
			Begin(instance, m_Time - instance.Clip->Start, true);
		}
	}
}

void SequencePlayer::Stop() {
	if (m_State != SequenceState::Playing && m_State != SequenceState::Paused) {
		return;
	}
	// When paused, the clips have already had their OnClipPause.
	if (m_State == SequenceState::Playing) {
		PauseEntered();
	}
	m_State = SequenceState::Stopped;
	m_Time = 0.0;
	End();
}

void SequencePlayer::End() {
	++m_GraphGeneration;
	m_Graph.clear();
	m_HasGraph = false;
	// Raised last, with state and graph settled, so a listener may call Play and its new graph is
	// not cleared here.
	OnSequenceEnded.Raise();
}

void SequencePlayer::Evaluate() {
	if (!m_HasGraph) {
		BuildGraph();
	}
	// An empty step with playback off: clips are entered or left to match m_Time, while time and
	// state stay as they are.
	Step(m_Time, m_Time, false);
}

void SequencePlayer::RebuildGraph() {
	if (m_HasGraph) {
		BuildGraph();
	}
}

void SequencePlayer::Update() {
	if (m_State != SequenceState::Playing || m_Asset == nullptr) {
		return;
	}
	const double duration = m_Asset->Duration();
	const double from = m_Time;
	// Held at the duration, so the last step lands exactly on the latest end and leaves the clips
	// that finish there.
	m_Time = std::min(m_Time + static_cast<double>(Time::DeltaTime()), duration);
	Step(from, m_Time, true);
	// Checked again because a hook in Step may have paused or stopped the sequence, which must not
	// then finish as well.
	if (m_State == SequenceState::Playing && m_Time >= duration) {
		m_State = SequenceState::Finished;
		End();
	}
}
} // namespace Engine
