#include "toolkit/audio/AudioData.h"

namespace Tarvo::Audio {
namespace {
// A clip is stored by its resource name; one that does not load stays an empty reference (the load warns).
std::shared_ptr<Engine::AudioClip> ClipNamed(const Engine::Json& name) {
	return name.IsString() && !name.AsString().empty() ? Engine::AudioClip::Load(name.AsString()) : nullptr;
}
} // namespace

AudioData::AudioData(std::shared_ptr<Engine::AudioClip> clip, std::vector<std::shared_ptr<Engine::AudioClip>> clips)
    : Clip(std::move(clip)), Clips(std::move(clips)) {}

AudioData::AudioData(std::vector<std::shared_ptr<Engine::AudioClip>> clips, const float volume, std::string preset3D)
    : Clips(std::move(clips)), Volume(volume), Preset3D(std::move(preset3D)) {}

bool AudioData::FromJson(const Engine::Json& json, AudioData& data) {
	if (!json.IsObject()) {
		return false;
	}
	AudioData read;
	if (const Engine::Json* clip = json.Find("Clip")) {
		read.Clip = ClipNamed(*clip);
	}
	if (const Engine::Json* clips = json.Find("Clips")) {
		for (const Engine::Json& clip : clips->Elements()) {
			read.Clips.push_back(ClipNamed(clip));
		}
	}
	read.Volume = json.GetFloat("Volume", read.Volume);
	read.Preset3D = json.GetString("Preset3D");
	// Any stored number is kept: a type value outside the two members plays through no group.
	read.SoundType = static_cast<Tarvo::Audio::SoundType>(json.GetInt("SoundType", 0));
	read.MaxSoundCount = json.GetInt("MaxSoundCount", read.MaxSoundCount);
	read.AutoPitchEnabled = json.GetBool("AutoPitchEnabled", read.AutoPitchEnabled);
	read.Pitch = json.GetFloat("Pitch", read.Pitch);
	read.PitchIncrement = json.GetFloat("PitchIncrement", read.PitchIncrement);
	read.PitchResetDelay = json.GetFloat("PitchResetDelay", read.PitchResetDelay);
	read.MaxPitch = json.GetFloat("MaxPitch", read.MaxPitch);
	data = std::move(read);
	return true;
}
} // namespace Tarvo::Audio
