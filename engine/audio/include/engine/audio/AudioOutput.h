#pragma once

#include <span>

namespace Engine {
/// Where sound goes. Loopback renders into memory as frames run (headless runs and tests); Device plays on the
/// sound card; Null keeps time without OpenAL.
enum class AudioOutputMode { Loopback = 0, Device = 1, Null = 2 };

/// The audio output shared by every source: 48 kHz stereo. Headless (loopback) unless a device is asked for.
class AudioOutput {
public:
	/// Opens the output; a device that cannot be opened falls back to loopback, and when OpenAL cannot run at all,
	/// to the null output, with one warning. Ignored, with a warning, while any source exists.
	static void Open(AudioOutputMode mode);
	/// The mode actually running (opening the default one on first use).
	[[nodiscard]] static AudioOutputMode Mode();
	[[nodiscard]] static int Frequency();
	/// Interleaved stereo samples rendered during the last frame (loopback only; empty otherwise).
	[[nodiscard]] static std::span<const float> LastFrameSamples();
};
} // namespace Engine
