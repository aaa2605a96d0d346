#pragma once

#include "toolkit/audio/AudioData.h"
#include "toolkit/audio/AudioEventsData.h"

#include "foundations/core/SingletonComponent.h"

#include "mobile_services/ads/AdStatus.h"
#include "mobile_services/ads/AdType.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/reflection/EnumeratedValue.h"
#include "engine/reflection/MarkedEnumerations.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Tarvo::Audio {
using SoundSource = Engine::Handle<Engine::AudioSource>;

/// An event as the operations take it: a value of any enumeration, named by its member, or none.
class EventValue : public std::optional<Engine::Reflection::EnumeratedValue> {
public:
	using std::optional<Engine::Reflection::EnumeratedValue>::optional;
	EventValue(std::optional<Engine::Reflection::EnumeratedValue> value)
	    : std::optional<Engine::Reflection::EnumeratedValue>(std::move(value)) {}
	template <typename Enum>
	requires std::is_enum_v<Enum> EventValue(const Enum value)
	    : std::optional<Engine::Reflection::EnumeratedValue>(Engine::Reflection::MarkedEnumerations::ValueOf(value)) {}
};

/// A playing instance of an event: its source and the play routine driving it (none once that routine ended).
struct SoundData {
	SoundSource Source;
	Engine::RoutineHandle Routine;
	/// Instance id of the emitter the source lives on; 0 for a source of the manager's pool.
	int Emitter = 0;
};

/// The last pitch an event played at and when (game-clock seconds).
struct AutoPitchData {
	float CurrentPitch = 1.0f;
	float Timestamp = 0.0f;
};

/// The scene's sound player: plays events of the authored table by the name of a value of the marked sound-event
/// enumeration, on a pool of 2D sources or on sources of emitter objects. Every class-wide operation acts on the
/// scene's manager; with none in the scene it does nothing (returning none or false) and warns once. Fades, delays
/// and the pitch rise run on the game clock.
class AudioManager final : public Core::Singletons::SingletonComponent<AudioManager> {
public:
	static constexpr float TIME_TO_FADE_IN = 0.0f;
	static constexpr float TIME_TO_FADE_OUT = 0.25f;
	static constexpr float DELAY = 0.0f;
	static constexpr const char* MAIN_AUDIO_MIXER_VOLUME = "MainVolume";
	static constexpr const char* AMBIENCE_AUDIO_MIXER_VOLUME = "AmbienceVolume";
	static constexpr const char* NONE_SOUND_ENUM = "None";
	static constexpr float PRESET_AUDIO_SOURCE_MAX_DISTANCE = 25.0f;

	/// The authored content, set before the manager's object first becomes active (its creation reads it).
	void SetAudioEventFile(const AudioEventsData* events) { m_AudioEventFile = events; }
	void SetInitialSourceCount(const int count) { m_InitialSourceCount = count; }
	void SetMixerGroups(std::shared_ptr<Engine::AudioMixerGroup> main,
	                    std::shared_ptr<Engine::AudioMixerGroup> ambience,
	                    std::shared_ptr<Engine::AudioMixerGroup> soundEffect);

	/// Plays e as a 2D sound; the source it plays on (fades and delays in game-clock seconds), or none when refused.
	static SoundSource Play(const EventValue& e, bool loop = false, std::optional<float> pitch = std::nullopt,
	                        std::optional<float> customVolume = std::nullopt, float timeToFadeIn = TIME_TO_FADE_IN,
	                        float delay = DELAY);
	/// Plays e on a source living on emitter; none, with an error, for a null emitter.
	static SoundSource Play(const EventValue& e, Engine::Transform* emitter, bool loop = false,
	                        std::optional<float> pitch = std::nullopt, std::optional<float> customVolume = std::nullopt,
	                        float timeToFadeIn = TIME_TO_FADE_IN, float delay = DELAY);
	template <typename Enum, typename... Args>
	requires std::is_enum_v<Enum>
	static SoundSource Play(const Enum e, Args&&... args) {
		return Play(EventValue(Engine::Reflection::MarkedEnumerations::ValueOf(e)), std::forward<Args>(args)...);
	}

	/// Stops every playing instance of the event, fading out over timeToFadeOut seconds.
	static void Stop(const EventValue& e, float timeToFadeOut = TIME_TO_FADE_OUT);
	static void Stop(std::string_view eventName, float timeToFadeOut = TIME_TO_FADE_OUT);
	/// Stops the instances of e playing on source.
	static void Stop(const EventValue& e, SoundSource source, float timeToFadeOut = TIME_TO_FADE_OUT);
	/// Stops every sound playing on a source of emitter, fading out over 0.25 s; nothing for a null emitter.
	static void StopSoundsOnTransform(Engine::Transform* emitter);
	static void StopSoundsType(SoundType type, float timeToFadeOut = TIME_TO_FADE_OUT);

	/// Switching off stops everything with a 0.25 s fade; switching on starts nothing.
	static void SetAudioEnabled(bool enabled);
	/// Nothing while sound is off as a whole.
	static void SetAudioEnabled(bool enabled, SoundType type);
	[[nodiscard]] static bool IsAudioEnable();
	/// Throws std::out_of_range naming "soundType" for a value other than the two members.
	[[nodiscard]] static bool IsAudioEnable(SoundType soundType);

	static void AudioPause();
	static void AudioUnpause();
	[[deprecated("This method is deprecated. Consider using the 'AudioPause' or 'AudioUnpause' instead")]] static void
	AudioPaused(bool paused);
	/// The event, source and type forms do nothing while everything is paused.
	static void Pause(const EventValue& e);
	static void Unpause(const EventValue& e);
	static void Pause(SoundSource source);
	static void Unpause(SoundSource source);
	static void Pause(SoundType type);
	static void Unpause(SoundType type);
	[[nodiscard]] static bool IsAudioPause();
	/// Throws std::out_of_range naming "soundType" for a value other than the two members.
	[[nodiscard]] static bool IsAudioPause(SoundType soundType);
	[[nodiscard]] static bool IsPlaying(const EventValue& e);

	/// Main volume in decibels on the main mixer's "MainVolume": value × 100 − 80, kept as the volume VolumeOn
	/// restores.
	static void SetVolume(float value);
	static void VolumeOn();
	/// -80 dB, keeping the saved volume.
	static void VolumeOff();
	static void AmbienceVolumeOn();
	static void AmbienceVolumeOff();

	/// The value of the found sound-event enumeration whose number is i (named by its digits when no member has
	/// it), or none when no enumeration was found.
	[[nodiscard]] static EventValue IntToMainEnum(int i);
	/// The enumeration the search finds now (see Awake): none when no searched module holds a marked one.
	[[nodiscard]] static std::optional<Engine::Reflection::MarkedEnumeration> FindMainAudioEnum();

	/// For bindings: a 2D one-shot at pitch 1 and the event's volume, no fade, no delay.
	void PlayEvent(std::string_view eventName);
	/// Stops the event with a 0.25 s fade.
	void StopEvent(std::string_view eventName);
	/// The type of an event of the table (the unknown-event error and SoundEffect for a name it lacks).
	[[nodiscard]] SoundType GetSoundType(std::string_view eventName) const;

	/// Called by an emitter's linker when the emitter is destroyed: its sounds stop at once, its free sources go.
	void OnDestroyTransform(Engine::Transform& emitter);

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	// Main volume off while a full-screen ad shows, back on when it hides.
	static void OnAdStatusChanged(MobileToolkit::Ads::AdType type, MobileToolkit::Ads::AdStatus status);
	struct PlayRequest {
		std::string EventName;
		SoundSource Source;
		int Emitter = 0;
		std::vector<std::shared_ptr<Engine::AudioClip>> Candidates;
		float TargetVolume = 1.0f;
		float Pitch = 1.0f;
		bool Loop = false;
		std::shared_ptr<Engine::AudioMixerGroup> Group;
		float TimeToFadeIn = 0.0f;
		float Delay = 0.0f;
	};

	void Awake() override;
	void OnDestroy() override;
	void OnApplicationFocus(bool hasFocus) override;

	[[nodiscard]] static AudioManager* Current();
	[[nodiscard]] static bool ReadTypeFlag(SoundType soundType, bool AudioManager::*ambience,
	                                       bool AudioManager::*soundEffect);
	SoundSource PlaySound(const EventValue& e, Engine::Transform* emitter, bool loop, std::optional<float> pitch,
	                      std::optional<float> customVolume, float timeToFadeIn, float delay);
	[[nodiscard]] bool MayPlay(std::string_view eventName, const AudioData& data) const;
	[[nodiscard]] SoundSource TakeSource(Engine::Transform* emitter, const AudioData& data);
	[[nodiscard]] float ChoosePitch(std::string_view eventName, const AudioData& data, std::optional<float> pitch);
	[[nodiscard]] std::shared_ptr<Engine::AudioMixerGroup> GroupOf(SoundType type) const;
	Engine::Routine PlayRoutine(PlayRequest request);
	Engine::Routine FadeOutRoutine(SoundSource source, int emitter, float timeToFadeOut, bool forEver);
	void StopInstance(const SoundData& instance, float timeToFadeOut, bool forEver = false);
	void StopByName(const std::string& eventName, float timeToFadeOut);
	void StopOnEmitter(int emitter, float timeToFadeOut, bool forEver);
	void ReturnSource(SoundSource source, int emitter);
	void RemoveEntry(const std::string& eventName, SoundSource source);
	void SetPaused(SoundSource source, bool paused);
	void SetEventPaused(const std::string& eventName, bool paused);
	void SetWholePause(bool paused);
	void SetTypePause(SoundType type, bool paused);
	void SetMixerVolume(const std::shared_ptr<Engine::AudioMixerGroup>& group, const char* parameter,
	                    float decibels) const;

	const AudioEventsData* m_AudioEventFile = nullptr;
	int m_InitialSourceCount = 4;
	std::shared_ptr<Engine::AudioMixerGroup> m_MainAudioMixer;
	std::shared_ptr<Engine::AudioMixerGroup> m_AmbienceAudioMixer;
	std::shared_ptr<Engine::AudioMixerGroup> m_SoundEffectAudioMixer;
	std::optional<Engine::Reflection::MarkedEnumeration> m_MainAudioEnumType;
	std::deque<SoundSource> m_AvailableSources;
	std::map<std::string, std::deque<SoundData>, std::less<>> m_BeingPlayedSourcesData;
	/// Keyed by the emitter's instance id, which stays readable while the emitter is being destroyed.
	std::unordered_map<int, std::deque<SoundSource>> m_BeingPlayedTransformSourcesData;
	std::unordered_map<std::string, AutoPitchData> m_AutoPitchInfo;
	/// Sources held by a pause: a paused one-shot is not over and keeps its source out of the pool.
	std::unordered_set<SoundSource> m_PausedSources;
	bool m_AudioActive = true;
	bool m_SoundEffectAudioActive = true;
	bool m_AmbienceAudioActive = true;
	bool m_AudioPaused = false;
	bool m_SoundEffectAudioPaused = false;
	bool m_AmbienceAudioPaused = false;
	float m_SavedMainMixerVolume = 0.0f;
	float m_SavedAmbienceMixerVolume = 0.0f;
	Engine::ComponentSubscription m_AdStatusSubscription;
};
} // namespace Tarvo::Audio
