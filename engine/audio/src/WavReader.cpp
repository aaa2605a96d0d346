/*
 * Decodes a WAV file held in memory into interleaved float samples. ReadWav walks the chunks,
 * takes the format from one and converts the first data chunk that follows it, stepping over kinds
 * it does not know. On failure the result is empty and the error text holds a reason worded to
 * follow the file's name.
 */
#include "WavReader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Engine::Detail {
namespace {
constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr std::size_t FMT_SIZE = 16;
constexpr std::size_t EXTENSIBLE_SUBFORMAT_OFFSET = 24;

// The lowest byte comes first: 0x34 0x12 reads as 0x1234. There is no bounds check, so callers
// must know the bytes are there, and size may be at most 4.
std::uint32_t ReadLittle(const std::span<const std::uint8_t> bytes, const std::size_t offset, const int size) {
	std::uint32_t value = 0;
	for (int i = 0; i < size; ++i) {
		value |= static_cast<std::uint32_t>(bytes[offset + static_cast<std::size_t>(i)]) << (8 * i);
	}
	return value;
}

bool HasTag(const std::span<const std::uint8_t> bytes, const std::size_t offset, const char* tag) {
	// A tag that would run past the end counts as absent and is not read.
	return offset + 4 <= bytes.size() && std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

struct Format {
	std::uint16_t Code = 0;
	int Channels = 0;
	int Frequency = 0;
	int Bits = 0;
};

float ReadSample(const std::span<const std::uint8_t> bytes, const std::size_t offset, const Format& format) {
	const int size = format.Bits / 8;
	const std::uint32_t raw = ReadLittle(bytes, offset, size);
	if (format.Code == FORMAT_FLOAT) {
		// Outside data: a NaN or an overflow must not reach the mixer.
		const float value = std::bit_cast<float>(raw);
		return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
	}
	// The byte 0 becomes -1, 128 becomes 0 and 255 becomes about 0.992.
	if (format.Bits == 8) {
		// 8-bit samples alone are unsigned, centred on 128.
		return (static_cast<float>(raw) - 128.0f) / 128.0f;
	}
	// Sign-extend from the sample's width.
	const int shift = 32 - format.Bits;
	// For 16 bits, 0x8000 is shifted up to 0x80000000 and back down to -32768, which divided by
	// 32768 gives -1. At 32 bits the shift is 0.
	const auto value = static_cast<std::int32_t>(raw << shift) >> shift;
	return static_cast<float>(value) / static_cast<float>(1u << (format.Bits - 1));
}

std::optional<Format> ReadFormat(const std::span<const std::uint8_t> chunk, std::string& error) {
	if (chunk.size() < FMT_SIZE) {
		error = "its format chunk is too short";
		return std::nullopt;
	}
	Format format{static_cast<std::uint16_t>(ReadLittle(chunk, 0, 2)), static_cast<int>(ReadLittle(chunk, 2, 2)),
	              static_cast<int>(ReadLittle(chunk, 4, 4)), static_cast<int>(ReadLittle(chunk, 14, 2))};
	// The extensible form keeps the real code in the first two bytes of its subformat. If the
	// chunk is too short for that, the code stays as it is and is rejected below.
	if (format.Code == FORMAT_EXTENSIBLE && chunk.size() >= EXTENSIBLE_SUBFORMAT_OFFSET + 2) {
		format.Code = static_cast<std::uint16_t>(ReadLittle(chunk, EXTENSIBLE_SUBFORMAT_OFFSET, 2));
	}
	// ReadSample relies on these widths: its shift and divisor need between 1 and 32 bits, in
	// whole bytes.
	const bool pcm =
	    format.Code == FORMAT_PCM && (format.Bits == 8 || format.Bits == 16 || format.Bits == 24 || format.Bits == 32);
	const bool floating = format.Code == FORMAT_FLOAT && format.Bits == 32;
	if (!pcm && !floating) {
		error = "its sample format is not supported (" + std::to_string(format.Code) + ", " +
		        std::to_string(format.Bits) + " bits)";
		return std::nullopt;
	}
	// A rate too large for an int turns negative in the cast and is caught here too.
	if (format.Channels < 1 || format.Channels > 2 || format.Frequency <= 0) {
		error =
		    "it has " + std::to_string(format.Channels) + " channels at " + std::to_string(format.Frequency) + " Hz";
		return std::nullopt;
	}
	return format;
}
} // namespace

std::optional<DecodedAudio> ReadWav(const std::span<const std::uint8_t> bytes, std::string& error) {
	if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
		error = "it is not a RIFF WAVE file";
		return std::nullopt;
	}
	std::optional<Format> format;
	// Chunks begin after the 12-byte file header, and each needs 8 bytes for its tag and size.
	for (std::size_t offset = 12; offset + 8 <= bytes.size();) {
		const std::size_t declared = ReadLittle(bytes, offset + 4, 4);
		const std::size_t start = offset + 8;
		// A declared size larger than the file is cut to what is left, so a truncated recording
		// still yields its samples.
		const std::span<const std::uint8_t> chunk = bytes.subspan(start, std::min(declared, bytes.size() - start));
		if (HasTag(bytes, offset, "fmt ")) {
			format = ReadFormat(chunk, error);
			if (!format) {
				return std::nullopt;
			}
		} else if (HasTag(bytes, offset, "data")) {
			if (!format) {
				error = "its data comes before its format";
				return std::nullopt;
			}
			// Stereo at 16 bits has 4-byte frames, so a 10-byte chunk gives 2 frames, or 4
			// samples, and the last 2 bytes are dropped.
			const std::size_t frameSize = static_cast<std::size_t>(format->Channels * format->Bits / 8);
			DecodedAudio audio{{}, format->Channels, format->Frequency};
			const std::size_t samples = chunk.size() / frameSize * static_cast<std::size_t>(format->Channels);
			audio.Samples.reserve(samples);
			for (std::size_t i = 0; i < samples; ++i) {
				audio.Samples.push_back(ReadSample(chunk, i * static_cast<std::size_t>(format->Bits / 8), *format));
			}
			return audio;
		}
		// Chunks are padded to an even size.
		offset = start + chunk.size() + (declared % 2);
	}
	// Reached when the chunks run out before any data chunk was decoded.
	error = format ? "it has no data chunk" : "it has no format chunk";
	return std::nullopt;
}
} // namespace Engine::Detail
