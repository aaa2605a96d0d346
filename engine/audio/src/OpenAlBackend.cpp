/*
 * Plays voices through OpenAL, where a voice id is the source name itself. Clips are uploaded into
 * buffers cached by serial, which voices share. A real device plays on its own, while in loopback
 * mode sound is rendered only when Advance asks for it. The creation function opens the device,
 * makes the context current and hands both to the backend, which closes them.
 */
#include "AudioBackend.h"

#include "engine/log/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Detail {
namespace {
constexpr int FREQUENCY = 48000;
constexpr int CHANNELS = 2;
// Room above unity for mixer groups raised to +20 dB.
constexpr float MAX_SOURCE_GAIN = 16.0f;

ALuint ToSource(const int voice) {
	return static_cast<ALuint>(voice);
}

// The engine is left-handed with Z forward; OpenAL is right-handed with -Z forward.
void SetVector(const ALuint source, const ALenum parameter, const Vector3& value) {
	alSource3f(source, parameter, value.x, value.y, -value.z);
}

class OpenAlBackend final : public AudioBackend {
public:
	OpenAlBackend(ALCdevice* device, ALCcontext* context, const bool loopback)
	    : m_Device(device), m_Context(context), m_Loopback(loopback) {
		// Distance is already part of the gain and the Doppler level part of the velocity, so
		// OpenAL must not attenuate again.
		alDistanceModel(AL_NONE);
		alDopplerFactor(1.0f);
	}
	~OpenAlBackend() override {
		for (const auto& [serial, buffer] : m_Buffers) {
			alDeleteBuffers(1, &buffer);
		}
		// The context is released before it is destroyed, and the device is closed last because
		// the context depends on it.
		alcMakeContextCurrent(nullptr);
		alcDestroyContext(m_Context);
		alcCloseDevice(m_Device);
	}
	OpenAlBackend(const OpenAlBackend&) = delete;
	OpenAlBackend& operator=(const OpenAlBackend&) = delete;

	int CreateVoice() override {
		ALuint source = 0;
		// Clears any earlier error, so the check below reports on alGenSources alone.
		alGetError();
		alGenSources(1, &source);
		if (alGetError() != AL_NO_ERROR || source == 0) {
			return 0;
		}
		// Positions arrive in the listener's space, so OpenAL's own listener can keep its default
		// pose.
		alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
		alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
		// OpenAL caps gain at 1 by default, which would undo a boost: full volume in a +20 dB
		// group needs 10.
		alSourcef(source, AL_MAX_GAIN, MAX_SOURCE_GAIN);
		return static_cast<int>(source);
	}
	void DestroyVoice(const int voice) override {
		const ALuint source = ToSource(voice);
		alSourceStop(source);
		// The source goes before the clip handle, so if that handle is the last one the buffer is
		// no longer held by this source.
		alDeleteSources(1, &source);
		m_Attached.erase(voice);
	}
	void SetClip(const int voice, const std::shared_ptr<AudioClip>& clip) override {
		// OpenAL does not accept a new buffer on a playing or paused source.
		alSourceStop(ToSource(voice));
		alSourcei(ToSource(voice), AL_BUFFER, clip ? static_cast<ALint>(BufferOf(*clip)) : 0);
		// OpenAL refuses to delete a buffer a source holds, so the clip lives while attached.
		m_Attached[voice] = clip;
	}
	void Apply(const int voice, const VoiceSettings& settings) override {
		const ALuint source = ToSource(voice);
		alSourcef(source, AL_GAIN, settings.Gain);
		alSourcef(source, AL_PITCH, settings.Pitch);
		alSourcei(source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);
		SetVector(source, AL_POSITION, settings.Position);
		SetVector(source, AL_VELOCITY, settings.Velocity);
	}
	void Play(const int voice) override {
		// alSourcePlay alone would continue a paused source from where it was; rewinding makes
		// Play start at the beginning.
		alSourceRewind(ToSource(voice));
		alSourcePlay(ToSource(voice));
	}
	void Pause(const int voice) override {
		if (State(voice) == VoiceState::Playing) {
			alSourcePause(ToSource(voice));
		}
	}
	void Resume(const int voice) override {
		// On a stopped source alSourcePlay would start the sound again, so only paused ones are
		// resumed.
		if (State(voice) == VoiceState::Paused) {
			alSourcePlay(ToSource(voice));
		}
	}
	void Stop(const int voice) override { alSourceStop(ToSource(voice)); }
	VoiceState State(const int voice) const override {
		ALint state = AL_STOPPED;
		alGetSourcei(ToSource(voice), AL_SOURCE_STATE, &state);
		if (state == AL_PLAYING) {
			return VoiceState::Playing;
		}
		// A source that has not been played yet is in the initial state and counts as stopped.
		return state == AL_PAUSED ? VoiceState::Paused : VoiceState::Stopped;
	}
	float Time(const int voice) const override {
		ALfloat seconds = 0.0f;
		alGetSourcef(ToSource(voice), AL_SEC_OFFSET, &seconds);
		return seconds;
	}
	void SetTime(const int voice, const float seconds) override { alSourcef(ToSource(voice), AL_SEC_OFFSET, seconds); }
	void Advance(const float seconds) override {
		if (!m_Loopback) {
			return;
		}
		// Whole frames only; the remainder carries over so rendered time keeps up with real time.
		m_PendingFrames += static_cast<double>(seconds) * FREQUENCY;
		// A step of 0.0001 seconds is 4.8 frames: 4 are rendered and 0.8 is carried. The next such
		// step makes 5.6, so 5 are rendered.
		const auto frames = static_cast<std::size_t>(std::max(0.0, std::floor(m_PendingFrames)));
		m_PendingFrames -= static_cast<double>(frames);
		// Two samples for each frame; a step too short for a whole frame leaves the view empty.
		m_Samples.assign(frames * CHANNELS, 0.0f);
		if (frames > 0) {
			alcRenderSamplesSOFT(m_Device, m_Samples.data(), static_cast<ALCsizei>(frames));
		}
	}
	std::span<const float> LastSamples() const override { return m_Samples; }
	void ForgetClip(const std::uint64_t serial) override {
		const auto found = m_Buffers.find(serial);
		if (found != m_Buffers.end()) {
			alDeleteBuffers(1, &found->second);
			m_Buffers.erase(found);
		}
	}

private:
	ALuint BufferOf(const AudioClip& clip) {
		// The serial alone decides whether a clip is uploaded, so new data under the same serial
		// is not heard until the old buffer is forgotten.
		const auto found = m_Buffers.find(clip.serial());
		if (found != m_Buffers.end()) {
			return found->second;
		}
		ALuint buffer = 0;
		alGenBuffers(1, &buffer);
		// Anything but one channel is taken as stereo, so clips must have one or two.
		const ALenum format = clip.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
		alBufferData(buffer, format, clip.data().data(), static_cast<ALsizei>(clip.data().size_bytes()),
		             clip.frequency());
		m_Buffers.emplace(clip.serial(), buffer);
		return buffer;
	}

	ALCdevice* m_Device;
	ALCcontext* m_Context;
	bool m_Loopback;
	double m_PendingFrames = 0.0;
	std::vector<float> m_Samples;
	std::unordered_map<std::uint64_t, ALuint> m_Buffers;
	std::unordered_map<int, std::shared_ptr<AudioClip>> m_Attached;
};

ALCdevice* OpenLoopbackDevice() {
	// The loopback functions belong to an extension, so its presence is checked before they are
	// called.
	if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
		return nullptr;
	}
	ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
	// A device that cannot render stereo float at this rate is closed here, since the caller sees
	// only null.
	if (device != nullptr && !alcIsRenderFormatSupportedSOFT(device, FREQUENCY, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
		alcCloseDevice(device);
		return nullptr;
	}
	return device;
}
} // namespace

std::unique_ptr<AudioBackend> CreateOpenAlBackend(const bool loopback) {
	ALCdevice* device = loopback ? OpenLoopbackDevice() : alcOpenDevice(nullptr);
	if (device == nullptr) {
		return nullptr;
	}
	// No HRTF: plain stereo panning keeps what a test measures independent of the machine's settings.
	const ALCint loopbackAttributes[] = {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FORMAT_CHANNELS_SOFT,
	                                     ALC_STEREO_SOFT,      ALC_FREQUENCY,  FREQUENCY,
	                                     ALC_HRTF_SOFT,        ALC_FALSE,      0};
	// Names and values alternate, and a 0 ends the list.
	const ALCint deviceAttributes[] = {ALC_FREQUENCY, FREQUENCY, 0};
	ALCcontext* context = alcCreateContext(device, loopback ? loopbackAttributes : deviceAttributes);
	// On failure whatever was made is released, context before device, and null lets the caller
	// choose another backend.
	if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
		if (context != nullptr) {
			alcDestroyContext(context);
		}
		alcCloseDevice(device);
		return nullptr;
	}
	// The constructor makes OpenAL calls, so the context must already be current here.
	return std::make_unique<OpenAlBackend>(device, context, loopback);
}
} // namespace Engine::Detail
