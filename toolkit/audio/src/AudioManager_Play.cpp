/*
 * Turns a play call into a running source. PlaySound checks the switches and the event's limits,
 * gathers the settings in a PlayRequest, takes a source and starts PlayRoutine, which waits out
 * the delay, fades in and, for a one-shot, waits for the end. Each started sound is listed under
 * its event name in m_BeingPlayedSourcesData, where the stop and pause methods find it. A finished
 * one-shot removes its entry and gives its source back; a loop stays listed until it is stopped.
 */
#include "toolkit/audio/AudioManager.h"

#include "AudioPresets.h"
#include "toolkit/audio/AudioTransformLinker.h"

#include "foundations/core/Debug.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/SharedRandom.h"

#include <algorithm>

namespace Tarvo::Audio {

namespace {
// The table a manager without an authored one reads: every event is unknown.
const AudioEventsData& EventsOf(const AudioEventsData* events) {
	static const AudioEventsData empty;
	return events != nullptr ? *events : empty;
}

// The list must not be empty; PlaySound makes sure of that before it starts the routine. A single
// candidate takes no draw from the shared random sequence. An empty clip is logged and still
// returned.
std::shared_ptr<Engine::AudioClip> RandomClip(const std::vector<std::shared_ptr<Engine::AudioClip>>& candidates,
                                              const std::string& eventName) {
	const int index = candidates.size() == 1 ? 0 : Engine::SharedRandom::Range(0, static_cast<int>(candidates.size()));
	if (candidates[static_cast<std::size_t>(index)] == nullptr) {
		Debug::LogErrorCat("[Sound] Event ", eventName, " has an empty clip at element ", index);
	}
	return candidates[static_cast<std::size_t>(index)];
}
} // namespace

SoundSource AudioManager::Play(const EventValue& e, const bool loop, const std::optional<float> pitch,
                               const std::optional<float> customVolume, const float timeToFadeIn, const float delay) {
	AudioManager* manager = Current();
	return manager != nullptr ? manager->PlaySound(e, nullptr, loop, pitch, customVolume, timeToFadeIn, delay)
	                          : SoundSource();
}

// A null emitter is an error here and plays nothing, because PlaySound would take it as a request
// for a sound without an emitter.
SoundSource AudioManager::Play(const EventValue& e, Engine::Transform* emitter, const bool loop,
                               const std::optional<float> pitch, const std::optional<float> customVolume,
                               const float timeToFadeIn, const float delay) {
	AudioManager* manager = Current();
	if (manager == nullptr) {
		return {};
	}
	if (emitter == nullptr) {
		Debug::LogError("[AudioManager] Trying to start a 3D sound on a null transform");
		return {};
	}
	return manager->PlaySound(e, emitter, loop, pitch, customVolume, timeToFadeIn, delay);
}

SoundSource AudioManager::PlaySound(const EventValue& e, Engine::Transform* emitter, const bool loop,
                                    const std::optional<float> pitch, const std::optional<float> customVolume,
                                    const float timeToFadeIn, const float delay) {
	if (!e || !m_AudioActive || m_AudioPaused) {
		return {};
	}
	if (emitter != nullptr && !emitter->sceneObject().activeSelf()) {
		Debug::LogWarningCat("[AudioManager] Trying to start a sound on the inactive object ",
		                     emitter->sceneObject().name(), ", no sound will be played");
		return {};
	}
	const std::string& eventName = e->Name;
	if (eventName == NONE_SOUND_ENUM) {
		return {};
	}
	const AudioEventsData& events = EventsOf(m_AudioEventFile);
	// An unknown event is asked for once more only so that GetEvent logs the error.
	if (!events.Events().ContainsKey(eventName)) {
		(void)events.GetEvent(eventName);
		return {};
	}
	const AudioData data = events.GetEvent(eventName);
	if (!MayPlay(eventName, data)) {
		return {};
	}
	PlayRequest request;
	request.EventName = eventName;
	request.Candidates = data.Clips;
	// A single Clip joins the Clips list as one more candidate for the random choice; it does not
	// take precedence.
	if (data.Clip != nullptr) {
		Debug::LogWarning("[AudioManager] Use of the Clip field is deprecated. Consider using the Clips array instead");
		request.Candidates.push_back(data.Clip);
	}
	request.TargetVolume = customVolume.value_or(data.Volume);
	// Leaving here, before a source is taken, keeps the pool whole.
	if (request.Candidates.empty()) {
		return {};
	}
	// The pool grows by one source when it is empty, so TakeSource can rely on a front element.
	// Emitters never draw from this pool.
	if (m_AvailableSources.empty() && emitter == nullptr) {
		Debug::LogWarning("[AudioManager] Not enough sources available! Consider increasing the number of initial "
		                  "sources with: \"m_InitialSourceCount\"");
		m_AvailableSources.push_back(SoundSource(&sceneObject().AddComponent<Engine::AudioSource>()));
	}
	// Creates the emitter's queue of free sources if it is new; ReturnSource gives a source back
	// only to a queue that exists.
	if (emitter != nullptr) {
		(void)m_BeingPlayedTransformSourcesData[emitter->sceneObject().GetInstanceID()];
	}
	m_BeingPlayedSourcesData.try_emplace(eventName);
	request.Source = TakeSource(emitter, data);
	// Id 0 marks a sound without an emitter and sends its source back to the manager's pool.
	request.Emitter = emitter != nullptr ? emitter->sceneObject().GetInstanceID() : 0;
	// A new loop without an emitter replaces the running instances of its event. Its source was
	// taken before this stop, so the old instances fade out on their own sources while the new one
	// starts. Loops on emitters are not replaced.
	if (loop && emitter == nullptr) {
		StopByName(eventName, TIME_TO_FADE_OUT);
	}
	request.Group = GroupOf(data.SoundType);
	request.Pitch = ChoosePitch(eventName, data, pitch);
	request.Loop = loop;
	request.TimeToFadeIn = timeToFadeIn;
	request.Delay = delay;

	// Copied now, because the request is moved into the routine below.
	const SoundSource source = request.Source;
	const int emitterId = request.Emitter;
	const Engine::RoutineHandle routine = StartRoutine(PlayRoutine(std::move(request)));
	// A one-shot over before its first wait (an empty clip) has already given its source back: it leaves no entry.
	if (!loop && !routine.IsRunning()) {
		return {};
	}
	// A loop is listed even if its routine has already ended, since the entry is the only way for
	// a stop by name to find it.
	m_BeingPlayedSourcesData[eventName].push_back(SoundData{source, routine, emitterId});
	return source;
}

// A MaxSoundCount of 0 means no limit; with 3, a call is refused while three entries are listed.
// Paused sounds and those still waiting out their delay count, but sounds fading out do not,
// because a stop removes the entry first.
bool AudioManager::MayPlay(const std::string_view eventName, const AudioData& data) const {
	if (data.SoundType == SoundType::Ambience && (!m_AmbienceAudioActive || m_AmbienceAudioPaused)) {
		return false;
	}
	if (data.SoundType == SoundType::SoundEffect && (!m_SoundEffectAudioActive || m_SoundEffectAudioPaused)) {
		return false;
	}
	const auto playing = m_BeingPlayedSourcesData.find(eventName);
	return data.MaxSoundCount == 0 || playing == m_BeingPlayedSourcesData.end() ||
	       static_cast<int>(playing->second.size()) != data.MaxSoundCount;
}

// Without an emitter, takes the front of the pool, which must not be empty. With one, reuses a
// free source on that object and adds a new one only when none is left.
SoundSource AudioManager::TakeSource(Engine::Transform* emitter, const AudioData& data) {
	if (emitter == nullptr) {
		const SoundSource source = m_AvailableSources.front();
		m_AvailableSources.pop_front();
		return source;
	}
	Engine::SceneObject& emitterObject = emitter->sceneObject();
	if (emitterObject.GetComponent<AudioTransformLinker>() == nullptr) {
		emitterObject.AddComponent<AudioTransformLinker>();
	}
	std::deque<SoundSource>& free = m_BeingPlayedTransformSourcesData[emitterObject.GetInstanceID()];
	SoundSource source;
	// Sources that no longer exist are dropped from the queue on the way to the first live one.
	while (!free.empty() && !source) {
		source = free.front();
		free.pop_front();
	}
	if (!source) {
		source = SoundSource(&emitterObject.AddComponent<Engine::AudioSource>());
	}
	ApplyPreset(*source.Get(), data.Preset3D);
	return source;
}

// Raises the pitch step by step when an event repeats quickly. With a stored pitch of 1.2, an
// increment of 0.1 and a maximum of 1.25, a play within PitchResetDelay gets 1.25; after a longer
// gap it gets the requested pitch again. The gap is measured from the latest play, since each call
// renews the timestamp.
float AudioManager::ChoosePitch(const std::string_view eventName, const AudioData& data,
                                const std::optional<float> pitch) {
	float chosen = pitch.value_or(data.Pitch);
	if (!data.AutoPitchEnabled) {
		return chosen;
	}
	const float now = Engine::Time::TimeSinceStart();
	const auto [record, created] = m_AutoPitchInfo.try_emplace(std::string(eventName), AutoPitchData{chosen, now});
	if (now - record->second.Timestamp <= data.PitchResetDelay) {
		chosen = std::min(record->second.CurrentPitch + data.PitchIncrement, data.MaxPitch);
	}
	record->second = AutoPitchData{chosen, now};
	return chosen;
}

std::shared_ptr<Engine::AudioMixerGroup> AudioManager::GroupOf(const SoundType type) const {
	switch (type) {
	case SoundType::Ambience: return m_AmbienceAudioMixer;
	case SoundType::SoundEffect: return m_SoundEffectAudioMixer;
	}
	return nullptr;
}

// The source is fetched again after each wait, because its object may be destroyed in between.
Engine::Routine AudioManager::PlayRoutine(PlayRequest request) {
	if (request.Delay > 0.0f) {
		co_await Engine::Wait::Seconds(request.Delay);
	}
	if (Engine::AudioSource* source = request.Source.Get()) {
		source->SetClip(RandomClip(request.Candidates, request.EventName));
		// Playback starts silent, and the volume is raised either by the fade or, without one,
		// right after in the same step.
		source->SetVolume(0.0f);
		source->SetPitch(request.Pitch);
		source->SetLoop(request.Loop);
		source->SetOutputAudioMixerGroup(request.Group);
		source->Stop();
		source->Play();
	}
	if (request.TimeToFadeIn > 0.0f) {
		for (float clock = 0.0f; clock < request.TimeToFadeIn; clock += Engine::Time::DeltaTime()) {
			if (Engine::AudioSource* source = request.Source.Get()) {
				// The ramp is linear: with a target of 0.8 and a fade of 2 seconds, the volume is
				// 0.2 after half a second. The exact target is set after the loop.
				source->SetVolume(clock * request.TargetVolume / request.TimeToFadeIn);
			}
			co_await Engine::Wait::NextFrame();
		}
	}
	if (Engine::AudioSource* source = request.Source.Get()) {
		source->SetVolume(request.TargetVolume);
	}
	if (request.Loop) {
		co_return;
	}
	// A paused source does not count as playing, so m_PausedSources is checked too; otherwise a
	// paused one-shot would be taken for finished and its source reused.
	for (;;) {
		const Engine::AudioSource* source = request.Source.Get();
		if (source == nullptr || (!source->isPlaying() && !m_PausedSources.contains(request.Source))) {
			break;
		}
		co_await Engine::Wait::NextFrame();
	}
	RemoveEntry(request.EventName, request.Source);
	ReturnSource(request.Source, request.Emitter);
}

// Matches by source, so other instances of the same event stay listed. The event's key remains
// even when its list becomes empty.
void AudioManager::RemoveEntry(const std::string& eventName, const SoundSource source) {
	const auto playing = m_BeingPlayedSourcesData.find(eventName);
	if (playing == m_BeingPlayedSourcesData.end()) {
		return;
	}
	std::deque<SoundData>& entries = playing->second;
	const auto own = std::find_if(entries.begin(), entries.end(),
	                              [source](const SoundData& entry) { return entry.Source == source; });
	if (own != entries.end()) {
		entries.erase(own);
	}
}

void AudioManager::ReturnSource(const SoundSource source, const int emitter) {
	m_PausedSources.erase(source);
	if (!source) {
		return;
	}
	if (emitter == 0) {
		m_AvailableSources.push_back(source);
		return;
	}
	// An emitter being destroyed has dropped its free queue: the source goes with it.
	const auto free = m_BeingPlayedTransformSourcesData.find(emitter);
	if (free != m_BeingPlayedTransformSourcesData.end()) {
		free->second.push_back(source);
	}
}
} // namespace Tarvo::Audio
