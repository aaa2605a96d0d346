/*
 * Changes letter case by decoding UTF-8 one character at a time, mapping the code point and
 * encoding it again. Convert runs that loop for both directions, with Upper or Lower as the map.
 * Bytes that don't form a valid character are copied one by one, so damaged text survives
 * unchanged.
 */
#include "CaseMapping.h"

namespace Tarvo::Localization::Detail {
namespace {
// Returns 0 for a byte that can't start a character, such as a continuation byte (0x80 to 0xBF).
size_t SequenceLength(const unsigned char lead) {
	if (lead < 0x80) {
		return 1;
	}
	if ((lead & 0xE0) == 0xC0) {
		return 2;
	}
	if ((lead & 0xF0) == 0xE0) {
		return 3;
	}
	return (lead & 0xF8) == 0xF0 ? 4 : 0;
}

// Decodes one character at text[at]; a malformed sequence yields 0 with length 1, and is copied as it stands.
char32_t Decode(const std::string_view text, const size_t at, size_t& length) {
	const auto lead = static_cast<unsigned char>(text[at]);
	length = SequenceLength(lead);
	if (length == 0 || at + length > text.size()) {
		length = 1;
		return 0;
	}
	if (length == 1) {
		return lead;
	}
	// Keeps the payload bits of the lead byte. For C3 A9 the length is 2, so 0xC3 & 0x1F gives 3,
	// and the loop makes (3 << 6) | 0x29 = 0xE9.
	char32_t code = lead & (0x7F >> length);
	for (size_t i = 1; i < length; ++i) {
		const auto next = static_cast<unsigned char>(text[at + i]);
		if ((next & 0xC0) != 0x80) {
			length = 1;
			return 0;
		}
		code = (code << 6) | (next & 0x3F);
	}
	// An overlong form ("C0 80" for NUL), a surrogate or a code past U+10FFFF is no character: it stays as bytes.
	constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
	if (code < SMALLEST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
		length = 1;
		return 0;
	}
	return code;
}

void Encode(const char32_t code, std::string& out) {
	if (code < 0x80) {
		out += static_cast<char>(code);
	} else if (code < 0x800) {
		out += static_cast<char>(0xC0 | (code >> 6));
		out += static_cast<char>(0x80 | (code & 0x3F));
	} else if (code < 0x10000) {
		out += static_cast<char>(0xE0 | (code >> 12));
		out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (code & 0x3F));
	} else {
		out += static_cast<char>(0xF0 | (code >> 18));
		out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
		out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char>(0x80 | (code & 0x3F));
	}
}

// Latin Extended-A pairs upper/lower as even/odd, except 0x139-0x148 and 0x179-0x17E, which pair odd/even.
bool OddUpperInExtendedA(const char32_t code) {
	return (code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E);
}

// Most ranges lie 0x20 above their capitals: 0xE9 becomes 0xC9. 0xF7 is the division sign and has
// no case; 0x3C2, the final sigma, shares the capital 0x3A3 and is handled apart.
char32_t Upper(const char32_t c) {
	if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
	    (c >= 0x430 && c <= 0x44F)) {
		return c - 0x20;
	}
	if (c == 0xFF) {
		return 0x178;
	}
	if (c == 0x3C2) {
		return 0x3A3;
	}
	if (c >= 0x450 && c <= 0x45F) {
		return c - 0x50;
	}
	// The excluded codes have no partner next to them. For the rest parity decides: 0x101 becomes
	// 0x100, and 0x13A becomes 0x139.
	if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149 && c != 0x131) {
		const bool lower = OddUpperInExtendedA(c) ? (c % 2 == 0) : (c % 2 == 1);
		return lower ? c - 1 : c;
	}
	return c;
}

char32_t Lower(const char32_t c) {
	if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) ||
	    (c >= 0x410 && c <= 0x42F)) {
		return c + 0x20;
	}
	// Must come before the parity rule, which would turn 0x178 into 0x179.
	if (c == 0x178) {
		return 0xFF;
	}
	if (c >= 0x400 && c <= 0x40F) {
		return c + 0x50;
	}
	if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149 && c != 0x130) {
		const bool upper = OddUpperInExtendedA(c) ? (c % 2 == 1) : (c % 2 == 0);
		return upper ? c + 1 : c;
	}
	return c;
}

template <typename Map> std::string Convert(const std::string_view text, Map map) {
	std::string out;
	// Each mapping keeps the character's byte count, so this size is enough.
	out.reserve(text.size());
	for (size_t at = 0; at < text.size();) {
		size_t length = 0;
		const char32_t code = Decode(text, at, length);
		// A real NUL also decodes to 0 with length 1; checking the byte tells it from a malformed
		// one.
		if (length == 1 && code == 0 && text[at] != '\0') {
			out += text[at];
		} else {
			Encode(map(code), out);
		}
		at += length;
	}
	return out;
}
} // namespace

std::string ToUpperUtf8(const std::string_view text) {
	return Convert(text, Upper);
}

std::string ToLowerUtf8(const std::string_view text) {
	return Convert(text, Lower);
}

size_t FirstCharacterLength(const std::string_view text) {
	if (text.empty()) {
		return 0;
	}
	size_t length = 0;
	(void)Decode(text, 0, length);
	return length;
}
} // namespace Tarvo::Localization::Detail
