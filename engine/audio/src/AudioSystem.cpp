/*
 * Connects sources and listeners to one backend and keeps its voices in step with the scene. The
 * late update pushes settings to the voices, advances the backend and then drops one-shots that
 * have stopped. Sources and listeners are held as raw pointers, so they must be removed before
 * they are destroyed. The backend opens on first use and can fall back to a silent one.
 */
#include "AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {
bool s_Alive = false;
constexpr float MIN_PITCH = 0.01f;

void Warn(const std::string& message) {
	Log::Write(LogType::Warning, "[Audio] " + message);
}

template <typename T> void Erase(std::vector<T*>& items, T& item) {
	items.erase(std::remove(items.begin(), items.end(), &item), items.end());
}
} // namespace

AudioSystem& AudioSystem::Get() {
	static AudioSystem system;
	return system;
}

bool AudioSystem::IsAlive() {
	// Also false before the first Get, since the constructor sets the flag.
	return s_Alive;
}

AudioSystem::AudioSystem() {
	m_UpdateHook = FrameLoop::AddPhaseHook(FramePhase::LateUpdate, [this] { Update(); });
	m_ResetHook = EngineState::AddResetHook([this] { Reset(); });
	s_Alive = true;
}

AudioSystem::~AudioSystem() {
	// Clips freed while the backend goes must not call back into a system being torn down.
	s_Alive = false;
	m_Backend.reset();
}

void AudioSystem::Open(const AudioOutputMode mode) {
	// Voice ids held by sources belong to the current backend and would mean nothing to a new one.
	if (!m_Sources.empty()) {
		Warn("The audio output cannot change while audio sources exist");
		return;
	}
	m_Backend.reset();
	OpenBackend(mode);
}

void AudioSystem::OpenBackend(const AudioOutputMode mode) {
	m_Mode = mode;
	// A device request tries the device, then loopback, then the null backend; a failed loopback
	// request goes straight to null. m_Mode ends as what was opened, not what was asked for.
	if (mode != AudioOutputMode::Null) {
		m_Backend = CreateOpenAlBackend(mode == AudioOutputMode::Loopback);
	}
	if (!m_Backend && mode == AudioOutputMode::Device) {
		m_Mode = AudioOutputMode::Loopback;
		m_Backend = CreateOpenAlBackend(true);
		if (m_Backend) {
			Warn("No sound device could be opened; sound is rendered silently");
		}
	}
	if (!m_Backend) {
		if (mode != AudioOutputMode::Null) {
			Warn("OpenAL could not be started; sound is silent");
		}
		m_Mode = AudioOutputMode::Null;
		m_Backend = CreateNullBackend();
	}
}

AudioOutputMode AudioSystem::Mode() {
	// Opening may change m_Mode, so the backend is opened before the mode is read.
	static_cast<void>(Backend());
	return m_Mode;
}

AudioBackend& AudioSystem::Backend() {
	if (!m_Backend) {
		OpenBackend(m_Mode);
	}
	return *m_Backend;
}

void AudioSystem::Add(AudioSource& source) {
	m_Sources.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
	ReleaseVoices(source);
	Erase(m_Sources, source);
}

void AudioSystem::AddListener(AudioListener& listener) {
	m_Listeners.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
	Erase(m_Listeners, listener);
}

int AudioSystem::VoiceOf(AudioSource& source) {
	if (source.m_Voice == 0) {
		source.m_Voice = Backend().CreateVoice();
	}
	return source.m_Voice;
}

void AudioSystem::ReleaseVoices(AudioSource& source) {
	if (!m_Backend) {
		return;
	}
	if (source.m_Voice != 0) {
		m_Backend->DestroyVoice(source.m_Voice);
		source.m_Voice = 0;
	}
	for (const AudioSource::OneShot& oneShot : source.m_OneShots) {
		m_Backend->DestroyVoice(oneShot.Voice);
	}
	source.m_OneShots.clear();
}

AudioSystem::ListenerPose AudioSystem::Listener() const {
	if (m_Listeners.empty()) {
		return {};
	}
	const Transform& transform = m_Listeners.front()->transform();
	const Vector3 position = transform.position();
	// The listener registered first is the one heard from. Its motion is zero until an earlier
	// position is known, which avoids a false Doppler jump.
	return {position, transform.rotation(), m_HasListenerPosition ? position - m_LastListenerPosition : Vector3{}};
}

float DistanceGain(const AudioSource& source, const float distance) {
	const float minDistance = source.minDistance();
	const float maxDistance = source.maxDistance();
	switch (source.rolloffMode()) {
	case AudioRolloffMode::Logarithmic:
		// With a minimum of 1 and a maximum of 500, distance 4 gives 0.25. Past the maximum the
		// gain stays at 0.002 instead of reaching zero.
		return distance <= minDistance ? 1.0f : minDistance / std::min(distance, maxDistance);
	case AudioRolloffMode::Linear:
		if (distance <= minDistance) {
			return 1.0f;
		}
		// With a minimum of 1 and a maximum of 11, distance 6 gives 1 - 5 / 10 = 0.5, and anything
		// past 11 gives 0.
		return std::max(0.0f, 1.0f - (distance - minDistance) / (maxDistance - minDistance));
	case AudioRolloffMode::Custom:
		// The curve is read at the distance as a fraction of the maximum, and may raise the gain
		// above 1.
		return std::max(0.0f,
		                source.GetCustomCurve(AudioSourceCurveType::CustomRolloff).Evaluate(distance / maxDistance));
	}
	return 1.0f;
}

VoiceSettings AudioSystem::SettingsOf(const AudioSource& source, const ListenerPose& listener,
                                      const Vector3& sourceMotion) const {
	VoiceSettings settings;
	// A zero or negative pitch becomes 0.01, so playback keeps moving forward.
	settings.Pitch = std::max(source.pitch(), MIN_PITCH);
	settings.Loop = source.loop();
	float gain = source.mute() ? 0.0f : source.volume();
	if (source.outputAudioMixerGroup()) {
		gain *= source.outputAudioMixerGroup()->Gain();
	}
	const float blend = source.spatialBlend();
	if (blend <= 0.0f) {
		const float pan = source.panStereo();
		// Pan lies on a unit half circle ahead of the listener: 0 is (0, 0, 1) and 1 is (1, 0, 0).
		// The listener's pose plays no part.
		settings.Position = {pan, 0.0f, std::sqrt(1.0f - pan * pan)};
		settings.Gain = gain;
		return settings;
	}
	// Voices are placed relative to the listener, so offset and velocity are turned into its
	// frame.
	const Quaternion toListener = Quaternion::Inverse(listener.Rotation);
	const Vector3 offset = source.transform().position() - listener.Position;
	settings.Position = toListener * offset;
	// Blend fades from no attenuation to full: a distance gain of 0.25 at blend 0.5 gives 1 - 0.75
	// * 0.5 = 0.625.
	settings.Gain = gain * (1.0f + (DistanceGain(source, offset.magnitude()) - 1.0f) * blend);
	// Motion is the distance moved in a frame, so dividing by the frame time gives a velocity; a
	// zero frame time must not reach the division.
	if (m_FrameSeconds > 0.0f) {
		settings.Velocity = toListener * (sourceMotion - listener.Motion) * (source.dopplerLevel() / m_FrameSeconds);
	}
	return settings;
}

void AudioSystem::Sync(AudioSource& source) {
	const ListenerPose listener = Listener();
	const Vector3 position = source.transform().position();
	const Vector3 motion = source.m_HasLastPosition ? position - source.m_LastPosition : Vector3{};
	const VoiceSettings settings = SettingsOf(source, listener, motion);
	AudioBackend& backend = Backend();
	if (source.m_Voice != 0) {
		backend.Apply(source.m_Voice, settings);
	}
	for (const AudioSource::OneShot& oneShot : source.m_OneShots) {
		VoiceSettings scaled = settings;
		scaled.Gain *= oneShot.VolumeScale;
		// A looping one-shot would not stop by itself, and so would not be retired.
		scaled.Loop = false;
		backend.Apply(oneShot.Voice, scaled);
	}
}

void AudioSystem::Update() {
	m_FrameSeconds = Time::UnscaledDeltaTime();
	AudioBackend& backend = Backend();
	for (AudioSource* source : m_Sources) {
		Sync(*source);
		// Stored after the sync, which measures motion against the previous frame's position.
		source->m_LastPosition = source->transform().position();
		source->m_HasLastPosition = true;
	}
	// The listener's position is stored only once every source is synced, or later sources would
	// see it as standing still.
	if (!m_Listeners.empty()) {
		m_LastListenerPosition = m_Listeners.front()->transform().position();
		m_HasListenerPosition = true;
	}
	backend.Advance(m_FrameSeconds);
	for (AudioSource* source : m_Sources) {
		std::erase_if(source->m_OneShots, [&backend](const AudioSource::OneShot& oneShot) {
			// Paused one-shots are kept so that they can resume.
			if (backend.State(oneShot.Voice) != VoiceState::Stopped) {
				return false;
			}
			backend.DestroyVoice(oneShot.Voice);
			return true;
		});
	}
}

void AudioSystem::Reset() {
	for (AudioSource* source : m_Sources) {
		// Only the voices go; the sources stay registered and get new voices when played again.
		ReleaseVoices(*source);
	}
	m_Listeners.clear();
	m_HasListenerPosition = false;
	m_FrameSeconds = 0.0f;
	if (m_Backend) {
		// In loopback mode a zero step empties the last frame's samples.
		m_Backend->Advance(0.0f);
	}
}
} // namespace Engine::Detail
