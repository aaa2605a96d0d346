/*
 * Converts between UTF-8 bytes and code points without ever failing: bad input becomes the
 * replacement character and the conversion goes on.
 */
#include "engine/input/Utf8.h"

namespace Engine {
namespace {
bool IsContinuation(const unsigned char byte) {
	return (byte & 0xC0) == 0x80;
}
} // namespace

std::u32string DecodeUtf8(const std::string_view text) {
	std::u32string decoded;
	// Each code point takes at least one byte, so the byte count is enough room.
	decoded.reserve(text.size());
	std::size_t at = 0;
	while (at < text.size()) {
		const auto lead = static_cast<unsigned char>(text[at]);
		int length = 0;
		char32_t value = 0;
		if (lead < 0x80) {
			decoded.push_back(lead);
			++at;
			continue;
		}
		if ((lead & 0xE0) == 0xC0) {
			length = 2;
			value = lead & 0x1F;
		} else if ((lead & 0xF0) == 0xE0) {
			length = 3;
			value = lead & 0x0F;
		} else if ((lead & 0xF8) == 0xF0) {
			length = 4;
			value = lead & 0x07;
		}
		int taken = 1;
		// Stops at the first byte that is no continuation, leaving it to start the next sequence.
		// A stray continuation byte or a lead of 0xF8 and above has length 0, so it is consumed
		// alone, which keeps the loop advancing.
		while (length > 0 && taken < length && at + taken < text.size() &&
		       IsContinuation(static_cast<unsigned char>(text[at + taken]))) {
			// For C3 A9 the lead gives 3, and 3 << 6 joined with 0x29 makes 0xE9.
			value = (value << 6) | (static_cast<unsigned char>(text[at + taken]) & 0x3F);
			++taken;
		}
		// The shortest form only, and no surrogate halves: anything else is a bad sequence.
		constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
		// C0 80 has the right length but yields 0, below the 0x80 a two-byte form must reach, so
		// both bytes become one replacement.
		const bool valid = length > 0 && taken == length && value >= SMALLEST[length] && value <= 0x10FFFF &&
		                   (value < 0xD800 || value > 0xDFFF);
		decoded.push_back(valid ? value : REPLACEMENT_CHARACTER);
		at += static_cast<std::size_t>(taken);
	}
	return decoded;
}

std::string EncodeUtf8(const std::u32string_view codePoints) {
	std::string encoded;
	encoded.reserve(codePoints.size());
	for (char32_t code : codePoints) {
		if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
			code = REPLACEMENT_CHARACTER;
		}
		if (code < 0x80) {
			encoded.push_back(static_cast<char>(code));
		} else if (code < 0x800) {
			// 0xE9 splits into 3 and 0x29, written as C3 A9.
			encoded.push_back(static_cast<char>(0xC0 | (code >> 6)));
			encoded.push_back(static_cast<char>(0x80 | (code & 0x3F)));
		} else if (code < 0x10000) {
			encoded.push_back(static_cast<char>(0xE0 | (code >> 12)));
			encoded.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
			encoded.push_back(static_cast<char>(0x80 | (code & 0x3F)));
		} else {
			encoded.push_back(static_cast<char>(0xF0 | (code >> 18)));
			encoded.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
			encoded.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
			encoded.push_back(static_cast<char>(0x80 | (code & 0x3F)));
		}
	}
	return encoded;
}
} // namespace Engine
