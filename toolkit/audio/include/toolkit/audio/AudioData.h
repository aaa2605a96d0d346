#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvo::Audio {
/// Which mixer group an event plays through and which switches apply to it.
enum class SoundType { SoundEffect = 0, Ambience = 1 };

/// One sound event's settings, as the event table authors them.
struct AudioData {
	AudioData() : AudioData(nullptr, {}) {}
	AudioData(std::shared_ptr<Engine::AudioClip> clip, std::vector<std::shared_ptr<Engine::AudioClip>> clips);
	AudioData(std::vector<std::shared_ptr<Engine::AudioClip>> clips, float volume, std::string preset3D);

	/// Reads the fields present in json over the first constructor's defaults; unknown fields are ignored and a clip
	/// that does not load is kept as an empty reference. False, leaving data as it was, when json is not an object.
	static bool FromJson(const Engine::Json& json, AudioData& data);

	/// Deprecated single clip, may be empty.
	std::shared_ptr<Engine::AudioClip> Clip;
	std::vector<std::shared_ptr<Engine::AudioClip>> Clips;
	float Volume = 1.0f;
	/// Name of the template whose sound source settings an emitter's source takes; empty for the base preset.
	std::string Preset3D;
	Tarvo::Audio::SoundType SoundType = SoundType::SoundEffect;
	/// 0 means no limit.
	int MaxSoundCount = 0;
	bool AutoPitchEnabled = false;
	float Pitch = 1.0f;
	float PitchIncrement = 1.0f;
	/// Seconds of the game clock.
	float PitchResetDelay = 2.0f;
	float MaxPitch = 3.0f;
};
} // namespace Tarvo::Audio
