/*
 * Simulates playback without sound, keeping a clip, a state and a play position for each voice in
 * a map. Advance moves playing voices on by frame time and pitch, then wraps or stops them at the
 * end of the clip. Gain and placement are ignored.
 */
#include "AudioBackend.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine::Detail {
namespace {
struct NullVoice {
	std::shared_ptr<AudioClip> Clip;
	VoiceState State = VoiceState::Stopped;
	float Time = 0.0f;
	float Pitch = 1.0f;
	bool Loop = false;
};

/// Keeps each voice's play position as real playback would, so one-shots still end without a sound card.
class NullBackend final : public AudioBackend {
public:
	int CreateVoice() override {
		// Ids start at 1 because 0 stands for no voice, and a destroyed id is not handed out
		// again.
		m_Voices[++m_LastId] = NullVoice{};
		return m_LastId;
	}
	void DestroyVoice(const int voice) override { m_Voices.erase(voice); }
	void SetClip(const int voice, const std::shared_ptr<AudioClip>& clip) override {
		// Looking up an id that does not exist throws, so callers must pass a live voice.
		NullVoice& found = m_Voices.at(voice);
		found.Clip = clip;
		found.State = VoiceState::Stopped;
		found.Time = 0.0f;
	}
	void Apply(const int voice, const VoiceSettings& settings) override {
		NullVoice& found = m_Voices.at(voice);
		found.Pitch = settings.Pitch;
		found.Loop = settings.Loop;
	}
	void Play(const int voice) override {
		NullVoice& found = m_Voices.at(voice);
		found.Time = 0.0f;
		// Refusing to play without a clip lets Advance use the clip of a playing voice unchecked.
		found.State = found.Clip ? VoiceState::Playing : VoiceState::Stopped;
	}
	void Pause(const int voice) override {
		NullVoice& found = m_Voices.at(voice);
		if (found.State == VoiceState::Playing) {
			found.State = VoiceState::Paused;
		}
	}
	void Resume(const int voice) override {
		NullVoice& found = m_Voices.at(voice);
		if (found.State == VoiceState::Paused) {
			found.State = VoiceState::Playing;
		}
	}
	void Stop(const int voice) override {
		NullVoice& found = m_Voices.at(voice);
		found.State = VoiceState::Stopped;
		found.Time = 0.0f;
	}
	VoiceState State(const int voice) const override { return m_Voices.at(voice).State; }
	float Time(const int voice) const override { return m_Voices.at(voice).Time; }
	void SetTime(const int voice, const float seconds) override { m_Voices.at(voice).Time = seconds; }
	void Advance(const float seconds) override {
		for (auto& [id, voice] : m_Voices) {
			if (voice.State != VoiceState::Playing) {
				continue;
			}
			const float length = voice.Clip->length();
			// Half a second at pitch 2 moves the position by one second.
			voice.Time += seconds * voice.Pitch;
			if (voice.Time < length) {
				continue;
			}
			// The overshoot is kept: 2.3 seconds into a 2 second clip continues at 0.3. A clip of
			// zero length has nothing to wrap to, so it stops even when looping.
			if (voice.Loop && length > 0.0f) {
				voice.Time = std::fmod(voice.Time, length);
			} else {
				voice.State = VoiceState::Stopped;
				voice.Time = 0.0f;
			}
		}
	}
	std::span<const float> LastSamples() const override { return {}; }
	void ForgetClip(std::uint64_t /*serial*/) override {}

private:
	std::map<int, NullVoice> m_Voices;
	int m_LastId = 0;
};
} // namespace

std::unique_ptr<AudioBackend> CreateNullBackend() {
	return std::make_unique<NullBackend>();
}
} // namespace Engine::Detail
