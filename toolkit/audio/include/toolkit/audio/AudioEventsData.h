#pragma once

#include "toolkit/audio/AudioData.h"

#include "foundations/serializable_dictionaries/SerializableDictionaryV1.h"

#include "engine/json/Json.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tarvo::Audio {
/// Event name to its settings, stored as the framework's keyed tables are.
class StringAudioDataDictionary final
    : public SerializableDictionaries::V1::SerializableDictionary<std::string, AudioData> {};

/// The authored sound-event table, a data asset:
/// {"m_Events": {"keys": [event names], "values": [AudioData objects]}}.
class AudioEventsData {
public:
	AudioEventsData();

	/// Loads what is well formed: a table that is not of that shape loads empty, with an error.
	static void FromJson(const Engine::Json& json, AudioEventsData& data);

	[[nodiscard]] const StringAudioDataDictionary& Events() const { return *m_Events; }
	StringAudioDataDictionary& Events() { return *m_Events; }
	/// The event's settings; for a name the table lacks, an error and settings built like AudioData(none, no clips).
	[[nodiscard]] AudioData GetEvent(std::string_view eventName) const;

private:
	std::unique_ptr<StringAudioDataDictionary> m_Events;
};
} // namespace Tarvo::Audio
