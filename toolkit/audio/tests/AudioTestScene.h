#pragma once

#include "toolkit/audio/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvo::Audio::Testing {
enum class TestSounds { None = 0, Ping = 1, Loop = 2, Wind = 3 };

/// A scene with one audio manager over a table the test fills, a mixer with "MainVolume" on its master and
/// "AmbienceVolume" on its ambience group, and loopback output, stepped by 0.02 s frames.
class AudioTestScene : public ::testing::Test {
protected:
	static constexpr int FREQUENCY = 48000;

	void SetUp() override;
	void TearDown() override;

	/// A 450 Hz tone of that many seconds (nine whole cycles per frame).
	[[nodiscard]] static std::shared_ptr<Engine::AudioClip> Tone(float seconds);
	/// Sets an event of the table; the manager reads the table at each play.
	AudioData& SetEvent(const char* name, float clipSeconds, SoundType type = SoundType::SoundEffect);
	/// Creates the manager now, with initialSources pooled sources.
	AudioManager& CreateManager(int initialSources = 4);
	[[nodiscard]] static float LastFrameRms();
	[[nodiscard]] float MixerValue(const char* parameter) const;

	Engine::Testing::TestLoop m_Loop{0.02f};
	Engine::Testing::LogCapture m_Log;
	AudioEventsData m_Events;
	std::shared_ptr<Engine::AudioMixer> m_Mixer;
};
} // namespace Tarvo::Audio::Testing
