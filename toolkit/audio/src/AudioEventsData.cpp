/*
 * Loads the audio event table from two parallel arrays, "keys" and "values", and looks events up
 * by name. FromJson puts in a fresh dictionary before it checks anything, so a malformed table
 * leaves no events rather than the earlier ones.
 */
#include "toolkit/audio/AudioEventsData.h"

#include "foundations/core/Debug.h"

namespace Tarvo::Audio {

AudioEventsData::AudioEventsData() : m_Events(StringAudioDataDictionary::New<StringAudioDataDictionary>()) {}

void AudioEventsData::FromJson(const Engine::Json& json, AudioEventsData& data) {
	data.m_Events = StringAudioDataDictionary::New<StringAudioDataDictionary>();
	const Engine::Json* events = json.Find("m_Events");
	const Engine::Json* keys = events != nullptr ? events->Find("keys") : nullptr;
	const Engine::Json* values = events != nullptr ? events->Find("values") : nullptr;
	if (keys == nullptr || values == nullptr || !keys->IsArray() || !values->IsArray()) {
		Debug::LogError("[AudioEvents] The audio event table is malformed; it holds no events");
		return;
	}
	// Pairs are gathered in locals and moved in at the end, so one bad pair drops the whole table
	// instead of leaving half of it.
	std::vector<std::string> names;
	std::vector<AudioData> settings;
	for (std::size_t i = 0; i < keys->Size() && i < values->Size(); ++i) {
		AudioData read;
		if (!(*keys)[i].IsString() || !AudioData::FromJson((*values)[i], read)) {
			Debug::LogError("[AudioEvents] The audio event table is malformed; it holds no events");
			return;
		}
		names.push_back((*keys)[i].AsString());
		settings.push_back(std::move(read));
	}
	// Unequal lengths are tolerated: 5 names with 4 settings load as 4 events.
	if (keys->Size() != values->Size()) {
		Debug::LogErrorCat("[AudioEvents] ", keys->Size(), " event names but ", values->Size(),
		                   " event settings stored; the unpaired ones are dropped");
	}
	data.m_Events->keys = std::move(names);
	data.m_Events->values = std::move(settings);
	data.m_Events->OnAfterLoad();
}

// Returns a copy. An unknown name logs an error and yields settings without clips.
AudioData AudioEventsData::GetEvent(const std::string_view eventName) const {
	AudioData found;
	if (m_Events->TryGetValue(std::string(eventName), found)) {
		return found;
	}
	Debug::LogErrorCat("[AudioEvents] Trying to get an unknown audio event with name ", eventName);
	return AudioData(nullptr, {});
}
} // namespace Tarvo::Audio
