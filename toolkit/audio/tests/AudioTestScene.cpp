/*
 * Builds the scene shared by the audio tests: loopback output, a registered sound enumeration and
 * a mixer with two exposed volumes. The manager is not part of SetUp; a test calls CreateManager
 * itself, so it can fill the event table first. The remaining helpers make test tones and read
 * back what was rendered or set.
 */
#include "AudioTestScene.h"

#include "toolkit/audio/AudioEnumAttribute.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/MarkedEnumerations.h"

#include <cmath>
#include <numbers>

namespace Tarvo::Audio::Testing {
using Engine::Reflection::MarkedEnumerations;

void AudioTestScene::SetUp() {
	Engine::AudioOutput::Open(Engine::AudioOutputMode::Loopback);
	// The registry outlives a single test, so it is cleared here and again in TearDown.
	MarkedEnumerations::ResetForTests();
	MarkedEnumerations::Register<AudioEnumAttribute, TestSounds>(MarkedEnumerations::MainModuleName(),
	                                                             "Mirrowick.Brenk.TestSounds",
	                                                             {{"None", 0}, {"Ping", 1}, {"Loop", 2}, {"Wind", 3}});
	m_Mixer = Engine::AudioMixer::Create("Main");
	const std::shared_ptr<Engine::AudioMixerGroup> ambience = m_Mixer->AddGroup("Ambience");
	ASSERT_TRUE(m_Mixer->ExposeVolume(AudioManager::MAIN_AUDIO_MIXER_VOLUME, *m_Mixer->masterGroup()));
	ASSERT_TRUE(m_Mixer->ExposeVolume(AudioManager::AMBIENCE_AUDIO_MIXER_VOLUME, *ambience));
}

void AudioTestScene::TearDown() {
	MarkedEnumerations::ResetForTests();
}

std::shared_ptr<Engine::AudioClip> AudioTestScene::Tone(const float seconds) {
	// For example, 0.1 s gives 4800 samples.
	std::vector<float> samples(static_cast<std::size_t>(seconds * FREQUENCY));
	for (std::size_t i = 0; i < samples.size(); ++i) {
		samples[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 450.0f * static_cast<float>(i) / FREQUENCY);
	}
	return Engine::AudioClip::Create("Tone", std::move(samples), 1, FREQUENCY);
}

AudioData& AudioTestScene::SetEvent(const char* name, const float clipSeconds, const SoundType type) {
	AudioData data({Tone(clipSeconds)}, 1.0f, "");
	data.SoundType = type;
	m_Events.Events().Set(name, data);
	// Returns the stored entry, not the local copy, so that a test can go on adjusting the event.
	return m_Events.Events().AsDictionary()->at(name);
}

AudioManager& AudioTestScene::CreateManager(const int initialSources) {
	Engine::SceneObject& object = Engine::SceneObject::Create("AudioManager");
	// Kept inactive until the table, source count and mixer groups are set, so the manager does
	// not start without them.
	object.SetActive(false);
	AudioManager& manager = object.AddComponent<AudioManager>();
	manager.SetAudioEventFile(&m_Events);
	manager.SetInitialSourceCount(initialSources);
	manager.SetMixerGroups(m_Mixer->masterGroup(), m_Mixer->FindGroup("Ambience"), m_Mixer->masterGroup());
	object.SetActive(true);
	return manager;
}

float AudioTestScene::LastFrameRms() {
	const std::span<const float> samples = Engine::AudioOutput::LastFrameSamples();
	double sum = 0.0;
	for (const float sample : samples) {
		sum += static_cast<double>(sample) * sample;
	}
	// An empty frame counts as silence and avoids a division by zero.
	return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float AudioTestScene::MixerValue(const char* parameter) const {
	// No test expects 1000, so a failed read also fails the caller's comparison.
	float value = 1000.0f;
	EXPECT_TRUE(m_Mixer->GetFloat(parameter, value));
	return value;
}
} // namespace Tarvo::Audio::Testing
