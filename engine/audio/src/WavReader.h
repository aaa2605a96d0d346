#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Detail {
struct DecodedAudio {
	std::vector<float> Samples;
	int Channels = 0;
	int Frequency = 0;
};

/// Decodes a RIFF WAVE file of PCM (8, 16, 24, 32 bits) or 32-bit float samples, one or two channels. A data chunk
/// cut short keeps its whole frames. On failure, error says why.
[[nodiscard]] std::optional<DecodedAudio> ReadWav(std::span<const std::uint8_t> bytes, std::string& error);
} // namespace Engine::Detail
