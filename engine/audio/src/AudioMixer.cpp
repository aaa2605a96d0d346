/*
 * Builds a tree of volume groups under one mixer and turns their decibel settings into linear
 * gain. The mixer owns its groups and creates the master first, so the front of the list is the
 * root of the tree. Handles given out share ownership of the whole mixer, and an exposed parameter
 * is a name that leads to one group's volume.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float SILENCE_DECIBELS = -80.0f;
constexpr float LOUDEST_DECIBELS = 20.0f;
constexpr char MASTER_NAME[] = "Master";
} // namespace

AudioMixerGroup::AudioMixerGroup(Key /*key*/, AudioMixer& mixer, std::string name, const AudioMixerGroup* parent)
    : m_Mixer(&mixer), m_Name(std::move(name)), m_Parent(parent) {}

std::shared_ptr<AudioMixer> AudioMixerGroup::audioMixer() const {
	return m_Mixer->shared_from_this();
}

float AudioMixerGroup::Gain() const {
	// Twenty decibels are a factor of ten: -20 gives 0.1, 0 gives 1, and values above 20 are held
	// at 10. At -80 or below the result is exactly zero, not 0.0001.
	const float own =
	    m_Volume <= SILENCE_DECIBELS ? 0.0f : std::pow(10.0f, std::min(m_Volume, LOUDEST_DECIBELS) / 20.0f);
	// Gains multiply up the chain, so -20 dB under a master at -20 dB yields 0.1 * 0.1 = 0.01.
	return m_Parent ? own * m_Parent->Gain() : own;
}

AudioMixer::AudioMixer(Key /*key*/, std::string name) : m_Name(std::move(name)) {
	m_Groups.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup::Key{}, *this, MASTER_NAME, nullptr));
}

AudioMixer::~AudioMixer() = default;

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
	return std::make_shared<AudioMixer>(Key{}, std::move(name));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Share(AudioMixerGroup& group) {
	// Aliasing: a group handle keeps its whole mixer alive.
	return std::shared_ptr<AudioMixerGroup>(shared_from_this(), &group);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::masterGroup() {
	return Share(*m_Groups.front());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, const AudioMixerGroup* parent) {
	// A parent from another mixer is replaced by the master, because the raw parent pointer stays
	// valid only while its own mixer lives.
	if (parent == nullptr || parent->m_Mixer != this) {
		parent = m_Groups.front().get();
	}
	m_Groups.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup::Key{}, *this, std::move(name), parent));
	return Share(*m_Groups.back());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string_view name) {
	for (const std::unique_ptr<AudioMixerGroup>& group : m_Groups) {
		if (group->name() == name) {
			return Share(*group);
		}
	}
	return nullptr;
}

bool AudioMixer::ExposeVolume(std::string parameterName, const AudioMixerGroup& group) {
	// The first use of a parameter name wins; a duplicate or another mixer's group changes
	// nothing.
	if (group.m_Mixer != this || FindExposed(parameterName) != nullptr) {
		return false;
	}
	m_Exposed.push_back({std::move(parameterName), const_cast<AudioMixerGroup*>(&group)});
	return true;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(const std::string_view parameterName) const {
	const auto found = std::find_if(m_Exposed.begin(), m_Exposed.end(),
	                                [parameterName](const Exposed& exposed) { return exposed.Name == parameterName; });
	return found == m_Exposed.end() ? nullptr : &*found;
}

bool AudioMixer::SetFloat(const std::string_view parameterName, const float value) {
	const Exposed* exposed = FindExposed(parameterName);
	if (exposed == nullptr) {
		return false;
	}
	exposed->Group->SetVolume(value);
	return true;
}

bool AudioMixer::GetFloat(const std::string_view parameterName, float& value) const {
	const Exposed* exposed = FindExposed(parameterName);
	if (exposed == nullptr) {
		return false;
	}
	value = exposed->Group->volume();
	return true;
}
} // namespace Engine
