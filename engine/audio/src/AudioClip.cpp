/*
 * Turns sound files or raw samples into immutable clips. Load finds the bytes of a resource and
 * passes them to Decode, which picks a reader by the header and hands the decoded samples to
 * Create. Create is the single gate where the format is checked, so a file that decodes well can
 * still be refused there. Failures in decoding or checking give a warning and null.
 */
#include "engine/audio/AudioClip.h"

#include "AudioSystem.h"
#include "WavReader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace Engine {
namespace {
// Incremented before use, so the first clip gets 1; being atomic, it gives clips made on different
// threads different serials.
std::atomic<std::uint64_t> s_LastSerial{0};
constexpr std::string_view CLIP_EXTENSIONS[] = {".wav", ".ogg"};

void Warn(const std::string& message) {
	Log::Write(LogType::Warning, "[Audio] " + message);
}

std::optional<Detail::DecodedAudio> ReadOgg(const std::span<const std::uint8_t> bytes, std::string& error) {
	int channels = 0;
	int frequency = 0;
	short* output = nullptr;
	const int frames =
	    stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &frequency, &output);
	if (frames < 0 || output == nullptr) {
		error = "it is not a readable Ogg Vorbis file";
		return std::nullopt;
	}
	Detail::DecodedAudio audio{{}, channels, frequency};
	const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(std::max(channels, 0));
	audio.Samples.reserve(count);
	for (std::size_t i = 0; i < count; ++i) {
		// Maps 16-bit samples into [-1, 1): -32768 becomes -1 and 16384 becomes 0.5.
		audio.Samples.push_back(static_cast<float>(output[i]) / 32768.0f);
	}
	// The decoder hands over memory from malloc.
	std::free(output);
	return audio;
}
} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, const int channels, const int frequency)
    : m_Name(std::move(name)), m_Data(std::move(samples)), m_Channels(channels), m_Frequency(frequency),
      m_Serial(++s_LastSerial) {}

AudioClip::~AudioClip() {
	// A clip may outlive the audio system, for example when a static still holds it at exit; then
	// there is no backend left to tell.
	if (Detail::AudioSystem::IsAlive()) {
		Detail::AudioSystem::Get().Backend().ForgetClip(m_Serial);
	}
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, const int channels,
                                             const int frequency) {
	// The channel range is tested first, so the remainder is never taken by zero. Five samples in
	// two channels fail, as the last frame would be half full.
	if (channels < 1 || channels > 2 || frequency <= 0 || samples.size() % static_cast<std::size_t>(channels) != 0) {
		Warn("Clip \"" + name + "\" needs one or two channels, a positive frequency and whole frames");
		return nullptr;
	}
	// The constructor stays private so every clip is checked here.
	struct Access : AudioClip {
		// std::make_shared cannot call a private constructor, but a struct local to this member
		// function can.
		Access(std::string n, std::vector<float> s, int c, int f) : AudioClip(std::move(n), std::move(s), c, f) {}
	};
	return std::make_shared<Access>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, const std::span<const std::uint8_t> bytes) {
	std::string error;
	// The length is tested first so that memcmp does not read past a shorter input. Anything
	// without the Ogg marker goes to the WAV reader, which reports its own error.
	const bool ogg = bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
	std::optional<Detail::DecodedAudio> audio = ogg ? ReadOgg(bytes, error) : Detail::ReadWav(bytes, error);
	if (!audio) {
		Warn("Clip \"" + name + "\" could not be read: " + error);
		return nullptr;
	}
	return Create(std::move(name), std::move(audio->Samples), audio->Channels, audio->Frequency);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string_view resourceName) {
	const std::optional<std::vector<std::uint8_t>> bytes = Resources::LoadBytes(resourceName, CLIP_EXTENSIONS);
	if (!bytes) {
		return nullptr;
	}
	// The clip is named after the last part of the path: "sounds/click" gives "click", and a name
	// without a slash is kept whole.
	const std::size_t slash = resourceName.rfind('/');
	std::string name(slash == std::string_view::npos ? resourceName : resourceName.substr(slash + 1));
	std::shared_ptr<AudioClip> clip = Decode(std::move(name), *bytes);
	if (clip != nullptr) {
		// Keeps the full name, folders included. Clips made through Create or Decode directly
		// leave it empty.
		clip->m_ResourceName = std::string(resourceName);
	}
	return clip;
}
} // namespace Engine
