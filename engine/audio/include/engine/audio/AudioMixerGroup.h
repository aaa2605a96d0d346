#pragma once

#include <memory>
#include <string>

namespace Engine {
class AudioMixer;

/// A bus of a mixer: the sources routed to it play at its volume times its parent's, down to the master group.
class AudioMixerGroup {
public:
	/// Only a mixer makes groups.
	class Key {
		friend class AudioMixer;
		Key() = default;
	};
	AudioMixerGroup(Key key, AudioMixer& mixer, std::string name, const AudioMixerGroup* parent);
	AudioMixerGroup(const AudioMixerGroup&) = delete;
	AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

	[[nodiscard]] const std::string& name() const { return m_Name; }
	/// The mixer that owns the group.
	[[nodiscard]] std::shared_ptr<AudioMixer> audioMixer() const;
	/// Null for the master group.
	[[nodiscard]] const AudioMixerGroup* parent() const { return m_Parent; }
	/// Decibels; -80 and below is silence, values above +20 play at +20.
	[[nodiscard]] float volume() const { return m_Volume; }
	void SetVolume(float decibels) { m_Volume = decibels; }
	/// The linear gain a source routed here gets from this group and every group above it.
	[[nodiscard]] float Gain() const;

private:
	friend class AudioMixer;

	AudioMixer* m_Mixer;
	std::string m_Name;
	const AudioMixerGroup* m_Parent;
	float m_Volume = 0.0f;
};
} // namespace Engine
