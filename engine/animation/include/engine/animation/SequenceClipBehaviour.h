#pragma once

#include "engine/animation/SequenceFrame.h"

namespace Engine {
/// One clip's run-time state in a built sequence graph, made fresh from the clip's asset at every graph build.
class SequenceClipBehaviour {
public:
	SequenceClipBehaviour() = default;
	SequenceClipBehaviour(const SequenceClipBehaviour&) = default;
	SequenceClipBehaviour& operator=(const SequenceClipBehaviour&) = default;
	virtual ~SequenceClipBehaviour() = default;

	/// The graph started: called for every clip, in track and clip order, before any clip begins.
	virtual void OnGraphStart() {}
	/// The player's time entered the clip, or playback resumed inside it.
	virtual void OnClipBegin(const SequenceFrame& /*frame*/) {}
	/// The player paused or stopped inside the clip, or its time left the clip.
	virtual void OnClipPause(const SequenceFrame& /*frame*/) {}
};
} // namespace Engine
