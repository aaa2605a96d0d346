#pragma once

namespace Engine {
/// What a clip hook is told about the frame that calls it.
struct SequenceFrame {
	/// True while the sequence plays; false when it is only evaluated (SequencePlayer::Evaluate).
	bool Playback = true;
	/// Seconds since the clip's start, clamped to [0, Length].
	double LocalTime = 0.0;
	/// The clip's length in seconds.
	double Length = 0.0;
};
} // namespace Engine
