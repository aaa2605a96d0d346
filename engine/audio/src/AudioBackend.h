#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <span>

namespace Engine::Detail {
enum class VoiceState { Stopped = 0, Playing = 1, Paused = 2 };

/// What a voice plays at, worked out by the audio system; the position is relative to the listener, in the
/// listener's axes (X right, Y up, Z forward), and the velocity already scaled by the Doppler level.
struct VoiceSettings {
	float Gain = 1.0f;
	float Pitch = 1.0f;
	bool Loop = false;
	Vector3 Position{0.0f, 0.0f, 1.0f};
	Vector3 Velocity;
};

/// One playback engine: voices play clips; Advance moves the engine on by one frame of real time.
class AudioBackend {
public:
	virtual ~AudioBackend() = default;
	/// A new voice id, never 0; 0 when no more can be made.
	[[nodiscard]] virtual int CreateVoice() = 0;
	virtual void DestroyVoice(int voice) = 0;
	/// Stops the voice and gives it the clip (null for none).
	virtual void SetClip(int voice, const std::shared_ptr<AudioClip>& clip) = 0;
	virtual void Apply(int voice, const VoiceSettings& settings) = 0;
	/// Plays from the start.
	virtual void Play(int voice) = 0;
	virtual void Pause(int voice) = 0;
	virtual void Resume(int voice) = 0;
	virtual void Stop(int voice) = 0;
	[[nodiscard]] virtual VoiceState State(int voice) const = 0;
	[[nodiscard]] virtual float Time(int voice) const = 0;
	virtual void SetTime(int voice, float seconds) = 0;
	virtual void Advance(float seconds) = 0;
	[[nodiscard]] virtual std::span<const float> LastSamples() const = 0;
	/// A clip is gone: drop any copy of its data.
	virtual void ForgetClip(std::uint64_t serial) = 0;
};

[[nodiscard]] std::unique_ptr<AudioBackend> CreateNullBackend();
/// Null when OpenAL cannot give the output asked for.
[[nodiscard]] std::unique_ptr<AudioBackend> CreateOpenAlBackend(bool loopback);
} // namespace Engine::Detail
