/*
 * Holds a source's playback settings and drives its voices through the shared audio system. A
 * source has at most one clip voice, made when first played and then reused, plus a voice for each
 * one-shot; id 0 means no voice. Changed settings such as volume are only stored, and reach the
 * backend when the system syncs the source, either as a sound starts or in the frame update. Awake
 * registers the source for that update and OnDestroy releases its voices.
 */
#include "engine/audio/AudioSource.h"

#include "AudioSystem.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr int LOWEST_PRIORITY = 256;
constexpr float MAX_DOPPLER_LEVEL = 5.0f;

Detail::AudioSystem& System() {
	return Detail::AudioSystem::Get();
}
} // namespace

AudioSource::AudioSource() = default;

// A copy takes the settings; what the original is playing stays with it.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), m_Clip(other.m_Clip), m_OutputGroup(other.m_OutputGroup), m_Volume(other.m_Volume),
      m_Pitch(other.m_Pitch), m_Loop(other.m_Loop), m_Mute(other.m_Mute), m_PlayOnAwake(other.m_PlayOnAwake),
      m_Priority(other.m_Priority), m_PanStereo(other.m_PanStereo), m_SpatialBlend(other.m_SpatialBlend),
      m_ReverbZoneMix(other.m_ReverbZoneMix), m_Spread(other.m_Spread), m_DopplerLevel(other.m_DopplerLevel),
      m_RolloffMode(other.m_RolloffMode), m_MinDistance(other.m_MinDistance), m_MaxDistance(other.m_MaxDistance),
      m_BypassEffects(other.m_BypassEffects), m_BypassListenerEffects(other.m_BypassListenerEffects),
      m_BypassReverbZones(other.m_BypassReverbZones) {
	std::copy(std::begin(other.m_Curves), std::end(other.m_Curves), std::begin(m_Curves));
}

AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(const float volume) {
	m_Volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetLoop(const bool loop) {
	m_Loop = loop;
}

void AudioSource::SetPriority(const int priority) {
	m_Priority = std::clamp(priority, 0, LOWEST_PRIORITY);
}

void AudioSource::SetPanStereo(const float pan) {
	m_PanStereo = std::clamp(pan, -1.0f, 1.0f);
}

void AudioSource::SetSpatialBlend(const float blend) {
	m_SpatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetDopplerLevel(const float level) {
	m_DopplerLevel = std::clamp(level, 0.0f, MAX_DOPPLER_LEVEL);
}

void AudioSource::SetMinDistance(const float distance) {
	m_MinDistance = std::max(distance, 0.0f);
	// Linear rolloff divides by the gap between the two distances, so the maximum is pushed ahead:
	// a minimum of 10 with a maximum of 5 makes the maximum 10.01. Lowering the minimum later does
	// not bring it back.
	m_MaxDistance = std::max(m_MaxDistance, m_MinDistance + 0.01f);
}

void AudioSource::SetMaxDistance(const float distance) {
	m_MaxDistance = std::max(distance, m_MinDistance + 0.01f);
}

const AnimationCurve& AudioSource::GetCustomCurve(const AudioSourceCurveType type) const {
	return m_Curves[static_cast<int>(type)];
}

void AudioSource::SetCustomCurve(const AudioSourceCurveType type, const AnimationCurve& curve) {
	m_Curves[static_cast<int>(type)] = curve;
}

// Covers the clip voice and the one-shots, so Stop, Pause and UnPause act on everything the source
// is playing.
template <typename Action> void AudioSource::ForEachVoice(const Action& action) const {
	if (m_Voice != 0) {
		action(m_Voice);
	}
	for (const OneShot& oneShot : m_OneShots) {
		action(oneShot.Voice);
	}
}

void AudioSource::Play() {
	if (!isActiveAndEnabled()) {
		Log::Write(LogType::Warning, "[Audio] Can not play a disabled audio source");
		return;
	}
	if (!m_Clip) {
		return;
	}
	Detail::AudioSystem& system = System();
	const int voice = system.VoiceOf(*this);
	// The backend had no voice to give, so the sound is dropped without a warning.
	if (voice == 0) {
		return;
	}
	// The clip is attached first, which also stops the voice, so playing again restarts the sound.
	// The sync comes before Play so that the first samples already have the right gain, pitch and
	// position.
	system.Backend().SetClip(voice, m_Clip);
	system.Sync(*this);
	system.Backend().Play(voice);
}

void AudioSource::Stop() {
	Detail::AudioBackend& backend = System().Backend();
	// Stopped one-shots stay in the list until the next update destroys their voices.
	ForEachVoice([&backend](const int voice) { backend.Stop(voice); });
}

void AudioSource::Pause() {
	Detail::AudioBackend& backend = System().Backend();
	ForEachVoice([&backend](const int voice) { backend.Pause(voice); });
}

void AudioSource::UnPause() {
	Detail::AudioBackend& backend = System().Backend();
	ForEachVoice([&backend](const int voice) { backend.Resume(voice); });
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, const float volumeScale) {
	if (!isActiveAndEnabled()) {
		Log::Write(LogType::Warning, "[Audio] Can not play a disabled audio source");
		return;
	}
	if (!clip) {
		return;
	}
	Detail::AudioSystem& system = System();
	Detail::AudioBackend& backend = system.Backend();
	const int voice = backend.CreateVoice();
	if (voice == 0) {
		return;
	}
	backend.SetClip(voice, clip);
	// The entry must be in the list before the sync, which finds one-shots only there. The clip is
	// moved last because the backend needs it above, and a negative scale counts as 0.
	m_OneShots.push_back({voice, std::max(volumeScale, 0.0f), std::move(clip)});
	system.Sync(*this);
	backend.Play(voice);
}

bool AudioSource::isPlaying() const {
	const Detail::AudioBackend& backend = System().Backend();
	// A paused voice does not count as playing.
	if (m_Voice != 0 && backend.State(m_Voice) == Detail::VoiceState::Playing) {
		return true;
	}
	return std::any_of(m_OneShots.begin(), m_OneShots.end(), [&backend](const OneShot& oneShot) {
		return backend.State(oneShot.Voice) == Detail::VoiceState::Playing;
	});
}

float AudioSource::time() const {
	return m_Voice == 0 ? 0.0f : System().Backend().Time(m_Voice);
}

void AudioSource::SetTime(const float seconds) {
	// Without a voice there is nothing to seek, so a time set before the first Play is lost.
	if (m_Voice == 0 || !m_Clip) {
		return;
	}
	System().Backend().SetTime(m_Voice, std::clamp(seconds, 0.0f, m_Clip->length()));
}

void AudioSource::Awake() {
	System().Add(*this);
}

void AudioSource::OnEnable() {
	// This runs on each enable, so a source that is disabled and enabled again starts its clip
	// from the beginning.
	if (m_PlayOnAwake && m_Clip) {
		Play();
	}
}

void AudioSource::OnDisable() {
	if (Detail::AudioSystem::IsAlive()) {
		Stop();
	}
}

void AudioSource::OnDestroy() {
	if (Detail::AudioSystem::IsAlive()) {
		System().Remove(*this);
	}
}
} // namespace Engine
