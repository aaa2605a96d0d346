/*
 * Converts bytes to Base64 text and back through a 24-bit group, three bytes on one side and four
 * 6-bit characters on the other. Encode looks characters up in the alphabet; Decode uses a reverse
 * table built from that alphabet at compile time. Decode accepts a single spelling for a byte
 * sequence, so encoding its result gives the same text again.
 */
#include "engine/serialization/Base64.h"

#include <array>

namespace Engine {
namespace {
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Cannot clash with a real entry, since those run from 0 to 63.
constexpr uint8_t INVALID = 0xFF;

constexpr std::array<uint8_t, 256> MakeDecodeTable() {
	std::array<uint8_t, 256> table{};
	table.fill(INVALID);
	for (size_t i = 0; i < ALPHABET.size(); ++i) {
		table[static_cast<uint8_t>(ALPHABET[i])] = static_cast<uint8_t>(i);
	}
	return table;
}
constexpr std::array<uint8_t, 256> DECODE_TABLE = MakeDecodeTable();
} // namespace

std::string Base64::Encode(const std::span<const uint8_t> bytes) {
	std::string text;
	text.reserve((bytes.size() + 2) / 3 * 4);
	size_t i = 0;
	for (; i + 2 < bytes.size(); i += 3) {
		const uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
		text.push_back(ALPHABET[(group >> 18) & 63]);
		text.push_back(ALPHABET[(group >> 12) & 63]);
		text.push_back(ALPHABET[(group >> 6) & 63]);
		text.push_back(ALPHABET[group & 63]);
	}
	const size_t rest = bytes.size() - i;
	if (rest > 0) {
		// The missing bytes count as zero bits, which Decode checks for.
		const uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
		text.push_back(ALPHABET[(group >> 18) & 63]);
		text.push_back(ALPHABET[(group >> 12) & 63]);
		text.push_back(rest == 2 ? ALPHABET[(group >> 6) & 63] : '=');
		text.push_back('=');
	}
	return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(const std::string_view text) {
	if (text.size() % 4 != 0) {
		return std::nullopt;
	}
	size_t padding = 0;
	if (!text.empty() && text.back() == '=') {
		padding = text[text.size() - 2] == '=' ? 2 : 1;
	}
	std::vector<uint8_t> bytes;
	bytes.reserve(text.size() / 4 * 3);
	for (size_t i = 0; i < text.size(); i += 4) {
		uint32_t group = 0;
		const bool lastGroup = i + 4 == text.size();
		for (size_t j = 0; j < 4; ++j) {
			// Pads count only in the last group; elsewhere "=" finds INVALID and the text is
			// refused. "TQ==" gives 19 and 16, a group of 0x4D0000, and with count 1 the single
			// byte 0x4D.
			const bool isPadding = lastGroup && j >= 4 - padding;
			const uint8_t value = isPadding ? 0 : DECODE_TABLE[static_cast<uint8_t>(text[i + j])];
			if (value == INVALID) {
				return std::nullopt;
			}
			group = (group << 6) | value;
		}
		const size_t count = lastGroup ? 3 - padding : 3;
		// The bits a pad covers are zero in every text Encode writes; "AB==" next to "AA==" would be a second
		// spelling of the same bytes.
		if ((group & (0xFFFFFFu >> (8 * count))) != 0) {
			return std::nullopt;
		}
		for (size_t j = 0; j < count; ++j) {
			bytes.push_back(static_cast<uint8_t>(group >> (16 - 8 * j)));
		}
	}
	return bytes;
}
} // namespace Engine
