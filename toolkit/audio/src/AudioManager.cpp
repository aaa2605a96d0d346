/*
 * Holds the sound switches and the mixer volumes, and offers static calls that reach the live
 * manager through Current(). When there is no manager, these calls do nothing or return false or
 * an empty value. Awake fills the pool of sources and saves the mixer volumes that VolumeOn and
 * AmbienceVolumeOn write back later. Switching sound off stops what is listed in
 * m_BeingPlayedSourcesData, the table that the play and stop methods share.
 */
#include "toolkit/audio/AudioManager.h"

#include "toolkit/audio/AudioEnumAttribute.h"

#include "foundations/core/Debug.h"

#include "mobile_services/ads/AdManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <stdexcept>

namespace Tarvo::Audio {
namespace Ads = MobileToolkit::Ads;
using Engine::Reflection::MarkedEnumeration;
using Engine::Reflection::MarkedEnumerations;

namespace {
constexpr float SILENT_DECIBELS = -80.0f;
// One warning per absence: cleared when a manager is created and when the engine is reset.
bool s_MissingManagerWarned = false;

// The static subscription is made on the first call and lives until the program ends, so the reset
// hook is added once however often this runs.
void WarnMissingManagerOnce() {
	static const Engine::Subscription s_ResetHook =
	    Engine::EngineState::AddResetHook([] { s_MissingManagerWarned = false; });
	if (!s_MissingManagerWarned) {
		s_MissingManagerWarned = true;
		Debug::LogWarning("[AudioManager] No audio manager in the scene: sound calls are ignored");
	}
}

[[noreturn]] void ThrowSoundTypeOutOfRange() {
	throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'soundType')");
}

// A missing group reads as 0 dB, so the saved volume still has a defined value.
float ReadMixerVolume(const std::shared_ptr<Engine::AudioMixerGroup>& group, const char* parameter) {
	float decibels = 0.0f;
	if (group != nullptr) {
		(void)group->audioMixer()->GetFloat(parameter, decibels);
	}
	return decibels;
}
} // namespace

void AudioManager::SetMixerGroups(std::shared_ptr<Engine::AudioMixerGroup> main,
                                  std::shared_ptr<Engine::AudioMixerGroup> ambience,
                                  std::shared_ptr<Engine::AudioMixerGroup> soundEffect) {
	m_MainAudioMixer = std::move(main);
	m_AmbienceAudioMixer = std::move(ambience);
	m_SoundEffectAudioMixer = std::move(soundEffect);
}

// Starts from empty tables, then adds m_InitialSourceCount audio sources to the manager's own
// object. These serve sounds without an emitter; sounds on an emitter use sources on that
// emitter's object.
void AudioManager::Awake() {
	s_MissingManagerWarned = false;
	m_MainAudioEnumType = FindMainAudioEnum();
	m_AvailableSources.clear();
	m_BeingPlayedSourcesData.clear();
	m_BeingPlayedTransformSourcesData.clear();
	m_AutoPitchInfo.clear();
	m_PausedSources.clear();
	for (int i = 0; i < m_InitialSourceCount; ++i) {
		m_AvailableSources.push_back(SoundSource(&sceneObject().AddComponent<Engine::AudioSource>()));
	}
	// The volumes are saved before the ad subscription, because the end of an ad calls VolumeOn,
	// which writes the saved main volume to the mixer.
	m_SavedMainMixerVolume = ReadMixerVolume(m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME);
	m_SavedAmbienceMixerVolume = ReadMixerVolume(m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME);
	m_AdStatusSubscription = Ads::AdManager::OnAdStatusChanged().Subscribe(&AudioManager::OnAdStatusChanged);
}

// Silences the main mixer while an interstitial or rewarded ad is shown and restores it when the
// ad hides. Other ad types and other statuses leave the volume as it is.
void AudioManager::OnAdStatusChanged(const Ads::AdType type, const Ads::AdStatus status) {
	if (type != Ads::AdType::Interstitial && type != Ads::AdType::RewardedVideo) {
		return;
	}
	if (status == Ads::AdStatus::Show) {
		VolumeOff();
	} else if (status == Ads::AdStatus::Hide) {
		VolumeOn();
	}
}

void AudioManager::OnDestroy() {
	m_PausedSources.clear();
}

// Losing focus pauses everything and regaining it lifts the pause, through the same flag that
// AudioPause and AudioUnpause use.
void AudioManager::OnApplicationFocus(const bool hasFocus) {
	SetWholePause(!hasFocus);
}

// Searches the modules in order and takes the first marked enumeration found. The runner
// template's module comes first, but only when the active scene's name contains its marker; the
// main module follows, and the demo module is the last resort.
std::optional<MarkedEnumeration> AudioManager::FindMainAudioEnum() {
	std::vector<std::string> modules;
	if (Engine::SceneManager::GetActiveScene().name().find("DEMO_RunnerTemplate") != std::string::npos) {
		modules.emplace_back("Tarvo.Templates.Runner");
	}
	modules.push_back(MarkedEnumerations::MainModuleName());
	modules.emplace_back("Tarvo.AudioManager.Demo");
	for (const std::string& module : modules) {
		if (std::optional<MarkedEnumeration> found = MarkedEnumerations::FindFirst<AudioEnumAttribute>(module)) {
			return found;
		}
	}
	return std::nullopt;
}

AudioManager* AudioManager::Current() {
	AudioManager* manager = Instance();
	if (manager == nullptr) {
		WarnMissingManagerOnce();
	}
	return manager;
}

EventValue AudioManager::IntToMainEnum(const int i) {
	const AudioManager* manager = Current();
	if (manager == nullptr || !manager->m_MainAudioEnumType) {
		return std::nullopt;
	}
	return MarkedEnumerations::ValueOf(*manager->m_MainAudioEnumType, i);
}

// Switching off fades out the running sounds; switching on only lets new ones start, and what was
// stopped does not resume.
void AudioManager::SetAudioEnabled(const bool enabled) {
	AudioManager* manager = Current();
	if (manager == nullptr || manager->m_AudioActive == enabled) {
		return;
	}
	manager->m_AudioActive = enabled;
	if (enabled) {
		return;
	}
	// Keys are copied before stopping, so no stop runs while its map is being walked. Sounds on
	// emitters go first, and the pass over event names then finds the entries that are left.
	std::vector<int> emitters;
	for (const auto& [emitter, sources] : manager->m_BeingPlayedTransformSourcesData) {
		emitters.push_back(emitter);
	}
	for (const int emitter : emitters) {
		manager->StopOnEmitter(emitter, TIME_TO_FADE_OUT, false);
	}
	std::vector<std::string> events;
	for (const auto& [eventName, instances] : manager->m_BeingPlayedSourcesData) {
		events.push_back(eventName);
	}
	for (const std::string& eventName : events) {
		manager->StopByName(eventName, TIME_TO_FADE_OUT);
	}
	manager->m_BeingPlayedSourcesData.clear();
}

// Has no effect while all audio is off. A type outside the two known ones has no flag to change,
// but disabling it still stops the sounds whose event carries that type.
void AudioManager::SetAudioEnabled(const bool enabled, const SoundType type) {
	AudioManager* manager = Current();
	if (manager == nullptr || !manager->m_AudioActive) {
		return;
	}
	bool* active = type == SoundType::Ambience      ? &manager->m_AmbienceAudioActive
	               : type == SoundType::SoundEffect ? &manager->m_SoundEffectAudioActive
	                                                : nullptr;
	if (active != nullptr) {
		if (*active == enabled) {
			return;
		}
		*active = enabled;
	}
	if (!enabled) {
		StopSoundsType(type, TIME_TO_FADE_OUT);
	}
}

bool AudioManager::IsAudioEnable() {
	const AudioManager* manager = Current();
	return manager != nullptr && manager->m_AudioActive;
}

// Picks one of two member flags by type, for both the enabled and the paused query. The type is
// checked before the manager is looked up, so a bad type throws even when no manager exists.
bool AudioManager::ReadTypeFlag(const SoundType soundType, bool AudioManager::*ambience,
                                bool AudioManager::*soundEffect) {
	if (soundType != SoundType::Ambience && soundType != SoundType::SoundEffect) {
		ThrowSoundTypeOutOfRange();
	}
	const AudioManager* manager = Current();
	if (manager == nullptr) {
		return false;
	}
	return manager->*(soundType == SoundType::Ambience ? ambience : soundEffect);
}

bool AudioManager::IsAudioEnable(const SoundType soundType) {
	return ReadTypeFlag(soundType, &AudioManager::m_AmbienceAudioActive, &AudioManager::m_SoundEffectAudioActive);
}

bool AudioManager::IsAudioPause() {
	const AudioManager* manager = Current();
	return manager != nullptr && manager->m_AudioPaused;
}

bool AudioManager::IsAudioPause(const SoundType soundType) {
	return ReadTypeFlag(soundType, &AudioManager::m_AmbienceAudioPaused, &AudioManager::m_SoundEffectAudioPaused);
}

void AudioManager::SetMixerVolume(const std::shared_ptr<Engine::AudioMixerGroup>& group, const char* parameter,
                                  const float decibels) const {
	if (group != nullptr) {
		(void)group->audioMixer()->SetFloat(parameter, decibels);
	}
}

// Maps the value linearly to decibels: 0 gives -80, 0.8 gives 0 and 1 gives +20. The value is not
// clamped. The result is also saved, so a later VolumeOn returns to it.
void AudioManager::SetVolume(const float value) {
	if (AudioManager* manager = Current()) {
		manager->m_SavedMainMixerVolume = value * 100.0f - 80.0f;
		manager->SetMixerVolume(manager->m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME, manager->m_SavedMainMixerVolume);
	}
}

void AudioManager::VolumeOn() {
	if (const AudioManager* manager = Current()) {
		manager->SetMixerVolume(manager->m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME, manager->m_SavedMainMixerVolume);
	}
}

// Leaves m_SavedMainMixerVolume untouched, which is what lets VolumeOn bring back the earlier
// level.
void AudioManager::VolumeOff() {
	if (const AudioManager* manager = Current()) {
		manager->SetMixerVolume(manager->m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME, SILENT_DECIBELS);
	}
}

void AudioManager::AmbienceVolumeOn() {
	if (const AudioManager* manager = Current()) {
		manager->SetMixerVolume(manager->m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME,
		                        manager->m_SavedAmbienceMixerVolume);
	}
}

void AudioManager::AmbienceVolumeOff() {
	if (const AudioManager* manager = Current()) {
		manager->SetMixerVolume(manager->m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME, SILENT_DECIBELS);
	}
}

// Plays by bare name: PlaySound reads only the Name of the value, so the void type and index 0 are
// fillers. Pitch 1 is passed as a set value and therefore replaces the event's own Pitch, while
// the volume still comes from the event.
void AudioManager::PlayEvent(const std::string_view eventName) {
	PlaySound(Engine::Reflection::EnumeratedValue{typeid(void), 0, std::string(eventName)}, nullptr, false, 1.0f,
	          std::nullopt, 0.0f, 0.0f);
}

void AudioManager::StopEvent(const std::string_view eventName) {
	StopByName(std::string(eventName), TIME_TO_FADE_OUT);
}

// Without an event table each name counts as a sound effect. With one, an unknown name goes
// through GetEvent and logs an error.
SoundType AudioManager::GetSoundType(const std::string_view eventName) const {
	return m_AudioEventFile != nullptr ? m_AudioEventFile->GetEvent(eventName).SoundType : SoundType::SoundEffect;
}
} // namespace Tarvo::Audio
