#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
/// A tree of mixer groups under a master group, with volumes exposed as named parameters in decibels. Handles to its
/// groups keep the mixer alive.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
	struct Key {};

public:
	AudioMixer(Key key, std::string name);
	/// A mixer holding only its master group, named "Master".
	[[nodiscard]] static std::shared_ptr<AudioMixer> Create(std::string name);
	/// A mixer authored as data: {"groups": [{"name", "parent" (a group listed earlier; the master when missing),
	/// "volume" (dB, 0 when missing)}], "exposed": [{"parameter", "group"}]}. Entries naming an unknown group or a
	/// taken parameter are skipped with a warning; null, with a warning, when json is not such an object.
	[[nodiscard]] static std::shared_ptr<AudioMixer> FromJson(std::string name, const Json& json);
	/// FromJson of the JSON resource resourceName, named after it; null, with a warning, when missing or malformed.
	[[nodiscard]] static std::shared_ptr<AudioMixer> Load(std::string_view resourceName);

	AudioMixer(const AudioMixer&) = delete;
	AudioMixer& operator=(const AudioMixer&) = delete;
	~AudioMixer();

	[[nodiscard]] const std::string& name() const { return m_Name; }
	[[nodiscard]] std::shared_ptr<AudioMixerGroup> masterGroup();
	/// A new group under parent (the master group when null or of another mixer).
	std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, const AudioMixerGroup* parent = nullptr);
	/// The first group with that name, or null.
	[[nodiscard]] std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);

	/// Exposes group's volume as the parameter parameterName; false, changing nothing, when the name is taken or the
	/// group belongs to another mixer.
	bool ExposeVolume(std::string parameterName, const AudioMixerGroup& group);
	/// Sets an exposed parameter in decibels; false when no parameter has that name.
	bool SetFloat(std::string_view parameterName, float value);
	/// Reads an exposed parameter into value; false, leaving value alone, when no parameter has that name.
	bool GetFloat(std::string_view parameterName, float& value) const;

private:
	struct Exposed {
		std::string Name;
		AudioMixerGroup* Group;
	};

	[[nodiscard]] std::shared_ptr<AudioMixerGroup> Share(AudioMixerGroup& group);
	[[nodiscard]] const Exposed* FindExposed(std::string_view parameterName) const;

	std::string m_Name;
	std::vector<std::unique_ptr<AudioMixerGroup>> m_Groups;
	std::vector<Exposed> m_Exposed;
};
} // namespace Engine
