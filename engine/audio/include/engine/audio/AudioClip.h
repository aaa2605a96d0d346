#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
/// Sample data a source plays: interleaved frames of one or two channels, floats in [-1, 1]. Shared by every source
/// that plays it; a clip never changes once made.
class AudioClip {
public:
	/// Null, with a warning, unless channels is 1 or 2, frequency is positive and samples holds whole frames.
	[[nodiscard]] static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
	                                                       int frequency);
	/// <name>.wav or else <name>.ogg below assets/Resources; null, with a warning, when missing or undecodable.
	[[nodiscard]] static std::shared_ptr<AudioClip> Load(std::string_view resourceName);
	/// A WAV (PCM 8/16/24/32-bit or 32-bit float) or Ogg Vorbis file's bytes, told apart by their header.
	[[nodiscard]] static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::uint8_t> bytes);

	AudioClip(const AudioClip&) = delete;
	AudioClip& operator=(const AudioClip&) = delete;
	~AudioClip();

	[[nodiscard]] const std::string& name() const { return m_Name; }
	/// The resource name Load found the clip by, which stored references to it use; empty for a clip not loaded.
	[[nodiscard]] const std::string& resourceName() const { return m_ResourceName; }
	/// Seconds.
	[[nodiscard]] float length() const { return static_cast<float>(samples()) / static_cast<float>(m_Frequency); }
	/// Frames (one sample per channel each).
	[[nodiscard]] int samples() const { return static_cast<int>(m_Data.size()) / m_Channels; }
	[[nodiscard]] int channels() const { return m_Channels; }
	[[nodiscard]] int frequency() const { return m_Frequency; }
	[[nodiscard]] std::span<const float> data() const { return m_Data; }
	/// Unique for the process's lifetime, unlike the address: backends key their copies of the data by it.
	[[nodiscard]] std::uint64_t serial() const { return m_Serial; }

private:
	AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

	std::string m_Name;
	std::string m_ResourceName;
	std::vector<float> m_Data;
	int m_Channels;
	int m_Frequency;
	std::uint64_t m_Serial;
};
} // namespace Engine
