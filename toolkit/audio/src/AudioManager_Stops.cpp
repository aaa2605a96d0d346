/*
 * Stops, fades and pauses the sounds listed in m_BeingPlayedSourcesData. A stop takes the entries
 * out of the table at once, then StopInstance ends the play routine and starts a fade that
 * silences the source and gives it back. A pause leaves the entry in place and records the source
 * in m_PausedSources. A pause of everything outranks the narrower ones: while it lasts, pausing or
 * unpausing by type, event or source is ignored.
 */
#include "toolkit/audio/AudioManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tarvo::Audio {
void AudioManager::Stop(const EventValue& e, const float timeToFadeOut) {
	if (e) {
		Stop(std::string_view(e->Name), timeToFadeOut);
	}
}

void AudioManager::Stop(const std::string_view eventName, const float timeToFadeOut) {
	if (AudioManager* manager = Current()) {
		manager->StopByName(std::string(eventName), timeToFadeOut);
	}
}

// Stops only the entries of this event that use the given source; the others are kept in their
// order.
void AudioManager::Stop(const EventValue& e, const SoundSource source, const float timeToFadeOut) {
	AudioManager* manager = Current();
	if (manager == nullptr || !e) {
		return;
	}
	const auto playing = manager->m_BeingPlayedSourcesData.find(e->Name);
	if (playing == manager->m_BeingPlayedSourcesData.end()) {
		return;
	}
	std::deque<SoundData> kept;
	std::vector<SoundData> stopped;
	for (const SoundData& entry : playing->second) {
		(entry.Source == source ? stopped.push_back(entry) : kept.push_back(entry));
	}
	playing->second = std::move(kept);
	for (const SoundData& entry : stopped) {
		manager->StopInstance(entry, timeToFadeOut);
	}
}

void AudioManager::StopSoundsOnTransform(Engine::Transform* emitter) {
	AudioManager* manager = Current();
	if (manager != nullptr && emitter != nullptr) {
		manager->StopOnEmitter(emitter->sceneObject().GetInstanceID(), TIME_TO_FADE_OUT, false);
	}
}

// The type is looked up by event name, as the entries do not store it. Names are collected first,
// so that stopping happens outside the walk over the map.
void AudioManager::StopSoundsType(const SoundType type, const float timeToFadeOut) {
	AudioManager* manager = Current();
	if (manager == nullptr) {
		return;
	}
	std::vector<std::string> events;
	for (const auto& [eventName, instances] : manager->m_BeingPlayedSourcesData) {
		if (manager->GetSoundType(eventName) == type) {
			events.push_back(eventName);
		}
	}
	for (const std::string& eventName : events) {
		manager->StopByName(eventName, timeToFadeOut);
	}
}

// The emitter's queue is erased first, so no source on the dying object can be handed out again.
// The zero fade makes the routine silence each source without waiting a frame, and forEver keeps
// it from being given back.
void AudioManager::OnDestroyTransform(Engine::Transform& emitter) {
	const int id = emitter.sceneObject().GetInstanceID();
	m_BeingPlayedTransformSourcesData.erase(id);
	StopOnEmitter(id, 0.0f, true);
}

void AudioManager::StopByName(const std::string& eventName, const float timeToFadeOut) {
	const auto playing = m_BeingPlayedSourcesData.find(eventName);
	if (playing == m_BeingPlayedSourcesData.end()) {
		return;
	}
	std::deque<SoundData> stopped = std::move(playing->second);
	// A moved-from deque has no guaranteed content, so it is cleared to be surely empty. The key
	// stays in the map.
	playing->second.clear();
	for (const SoundData& entry : stopped) {
		StopInstance(entry, timeToFadeOut);
	}
}

// Entries are grouped by event, not by emitter, so each event's list is split into kept and
// stopped ones.
void AudioManager::StopOnEmitter(const int emitter, const float timeToFadeOut, const bool forEver) {
	std::vector<SoundData> stopped;
	for (auto& [eventName, entries] : m_BeingPlayedSourcesData) {
		std::deque<SoundData> kept;
		for (const SoundData& entry : entries) {
			(entry.Emitter == emitter ? stopped.push_back(entry) : kept.push_back(entry));
		}
		entries = std::move(kept);
	}
	for (const SoundData& entry : stopped) {
		StopInstance(entry, timeToFadeOut, forEver);
	}
}

void AudioManager::StopInstance(const SoundData& instance, const float timeToFadeOut, const bool forEver) {
	// The play routine must end before the fade starts. Otherwise a running fade-in would work
	// against the fade-out, and a one-shot would give its source back a second time.
	if (instance.Routine) {
		StopRoutine(instance.Routine);
	}
	m_PausedSources.erase(instance.Source);
	StartRoutine(FadeOutRoutine(instance.Source, instance.Emitter, timeToFadeOut, forEver));
}

// Fades from the volume at the moment of the call, so a sound stopped halfway through its fade-in
// does not jump. From 0.6 over 0.5 seconds, the volume is 0.3 when 0.25 seconds are left. With no
// fade time it goes straight to the stop.
Engine::Routine AudioManager::FadeOutRoutine(const SoundSource source, const int emitter, const float timeToFadeOut,
                                             const bool forEver) {
	if (timeToFadeOut > 0.0f && source) {
		const float base = source.Get()->volume();
		for (float clock = timeToFadeOut; clock > 0.0f; clock -= Engine::Time::DeltaTime()) {
			Engine::AudioSource* playing = source.Get();
			// The source was destroyed during the fade, so there is nothing left to stop or give
			// back.
			if (playing == nullptr) {
				co_return;
			}
			playing->SetVolume(clock * base / timeToFadeOut);
			co_await Engine::Wait::NextFrame();
		}
	}
	// Fetched again, because the source may have gone during the last wait.
	Engine::AudioSource* playing = source.Get();
	if (playing == nullptr) {
		co_return;
	}
	playing->SetVolume(0.0f);
	playing->Stop();
	if (!forEver) {
		ReturnSource(source, emitter);
	}
}

// A source that no longer exists is ignored and does not enter m_PausedSources.
void AudioManager::SetPaused(const SoundSource source, const bool paused) {
	Engine::AudioSource* playing = source.Get();
	if (playing == nullptr) {
		return;
	}
	if (paused) {
		m_PausedSources.insert(source);
		playing->Pause();
	} else {
		m_PausedSources.erase(source);
		playing->UnPause();
	}
}

void AudioManager::SetEventPaused(const std::string& eventName, const bool paused) {
	const auto playing = m_BeingPlayedSourcesData.find(eventName);
	if (playing == m_BeingPlayedSourcesData.end()) {
		return;
	}
	for (const SoundData& entry : playing->second) {
		SetPaused(entry.Source, paused);
	}
}

// Overwrites both type flags and reaches each listed sound, so pauses set earlier by type, event
// or source do not survive an unpause of everything. Repeating the current state does nothing.
void AudioManager::SetWholePause(const bool paused) {
	if (m_AudioPaused == paused) {
		return;
	}
	m_AudioPaused = paused;
	m_SoundEffectAudioPaused = paused;
	m_AmbienceAudioPaused = paused;
	for (const auto& [eventName, entries] : m_BeingPlayedSourcesData) {
		for (const SoundData& entry : entries) {
			SetPaused(entry.Source, paused);
		}
	}
}

// Ignored during a whole pause, which keeps both type flags set as long as m_AudioPaused is. A
// type outside the two known ones has no flag, but its listed sounds are still paused or resumed.
void AudioManager::SetTypePause(const SoundType type, const bool paused) {
	if (m_AudioPaused) {
		return;
	}
	bool* flag = type == SoundType::Ambience      ? &m_AmbienceAudioPaused
	             : type == SoundType::SoundEffect ? &m_SoundEffectAudioPaused
	                                              : nullptr;
	if (flag != nullptr) {
		if (*flag == paused) {
			return;
		}
		*flag = paused;
	}
	for (const auto& [eventName, entries] : m_BeingPlayedSourcesData) {
		if (GetSoundType(eventName) == type) {
			SetEventPaused(eventName, paused);
		}
	}
}

void AudioManager::AudioPause() {
	if (AudioManager* manager = Current()) {
		manager->SetWholePause(true);
	}
}

void AudioManager::AudioUnpause() {
	if (AudioManager* manager = Current()) {
		manager->SetWholePause(false);
	}
}

void AudioManager::AudioPaused(const bool paused) {
	if (AudioManager* manager = Current()) {
		manager->SetWholePause(paused);
	}
}

// Affects only the instances listed now. No flag is kept for the event, so a later play of it
// starts normally.
void AudioManager::Pause(const EventValue& e) {
	AudioManager* manager = Current();
	if (manager != nullptr && e && !manager->m_AudioPaused) {
		manager->SetEventPaused(e->Name, true);
	}
}

void AudioManager::Unpause(const EventValue& e) {
	AudioManager* manager = Current();
	if (manager != nullptr && e && !manager->m_AudioPaused) {
		manager->SetEventPaused(e->Name, false);
	}
}

void AudioManager::Pause(const SoundSource source) {
	AudioManager* manager = Current();
	if (manager != nullptr && !manager->m_AudioPaused) {
		manager->SetPaused(source, true);
	}
}

void AudioManager::Unpause(const SoundSource source) {
	AudioManager* manager = Current();
	if (manager != nullptr && !manager->m_AudioPaused) {
		manager->SetPaused(source, false);
	}
}

void AudioManager::Pause(const SoundType type) {
	if (AudioManager* manager = Current()) {
		manager->SetTypePause(type, true);
	}
}

void AudioManager::Unpause(const SoundType type) {
	if (AudioManager* manager = Current()) {
		manager->SetTypePause(type, false);
	}
}

// True also for paused sounds and for those still in their delay; false as soon as a stop begins,
// even while the fade is audible. The list is checked too, because a key can outlive its last
// entry.
bool AudioManager::IsPlaying(const EventValue& e) {
	const AudioManager* manager = Current();
	if (manager == nullptr || !e) {
		return false;
	}
	const auto playing = manager->m_BeingPlayedSourcesData.find(e->Name);
	return playing != manager->m_BeingPlayedSourcesData.end() && !playing->second.empty();
}
} // namespace Tarvo::Audio
