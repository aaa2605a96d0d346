/*
 * Rewrites text in two unrelated ways: it replaces "U+" markers holding five hex digits with the
 * characters they name, and it puts spaces before capitals that start a word. The marker path cuts
 * the text into pieces, parses the digits and encodes the result as UTF-8, falling back to the
 * original text if a step raises. The spacing path decodes the text into code points to classify
 * letters beyond ASCII, but copies the original bytes to its result.
 */
#include "foundations/extensions/StringExtensions.h"

#include "foundations/core/Debug.h"

#include <cstdint>

namespace StringExtensions {
namespace {
// UTF-8 decoding for classification only; a malformed byte stands for itself so nothing is lost.
struct CodePoint {
	uint32_t Value;
	// A view into the decoded text, which must outlive the code points.
	std::string_view Bytes;
};

std::vector<CodePoint> Decode(const std::string_view text) {
	std::vector<CodePoint> points;
	for (size_t i = 0; i < text.size();) {
		const uint8_t lead = static_cast<uint8_t>(text[i]);
		// The top bits of the lead byte give the length: 110 means two bytes, 1110 three and 11110
		// four. Other bytes, stray continuation bytes among them, count as one.
		size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
		// A sequence cut off by the end of the text is taken byte by byte, which keeps the loop
		// below inside the text.
		if (i + length > text.size()) {
			length = 1;
		}
		// The mask keeps the payload bits of the lead byte, 0x1F for two bytes and 0x0F for three.
		// C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
		uint32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
		for (size_t j = 1; j < length; ++j) {
			value = (value << 6) | (static_cast<uint8_t>(text[i + j]) & 0x3Fu);
		}
		points.push_back({value, text.substr(i, length)});
		i += length;
	}
	return points;
}

bool IsUpper(const uint32_t c) {
	if (c < 0x80) {
		return c >= 'A' && c <= 'Z';
	}
	if (c >= 0xC0 && c <= 0xDE) {
		// The multiplication sign sits among the accented capitals; the division sign at 0xF7 does
		// the same among the small letters.
		return c != 0xD7;
	}
	// A small letter without a capital. Its even number would make it a capital under the pairing
	// rule below.
	if (c == 0x138) {
		return false;
	}
	if (c >= 0x100 && c <= 0x17F) {
		// Latin Extended-A pairs capitals and small letters, with the odd-numbered stretch shifted by one.
		return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E) ? (c % 2) == 1 : (c % 2) == 0;
	}
	return (c >= 0x391 && c <= 0x3A9) || (c >= 0x400 && c <= 0x42F);
}

bool IsLower(const uint32_t c) {
	if (c < 0x80) {
		return c >= 'a' && c <= 'z';
	}
	if (c >= 0xDF && c <= 0xFF) {
		return c != 0xF7;
	}
	if (c >= 0x100 && c <= 0x17F) {
		return !IsUpper(c);
	}
	return (c >= 0x3AC && c <= 0x3CE) || (c >= 0x430 && c <= 0x45F);
}

std::string AppendCodePoint(std::string text, const uint32_t value) {
	if (value < 0x80) {
		text.push_back(static_cast<char>(value));
	} else if (value < 0x800) {
		text.push_back(static_cast<char>(0xC0 | (value >> 6)));
		text.push_back(static_cast<char>(0x80 | (value & 0x3F)));
	} else if (value < 0x10000) {
		text.push_back(static_cast<char>(0xE0 | (value >> 12)));
		text.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
		text.push_back(static_cast<char>(0x80 | (value & 0x3F)));
	} else {
		// 0x1F600 comes out as F0 9F 98 80.
		text.push_back(static_cast<char>(0xF0 | (value >> 18)));
		text.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
		text.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
		text.push_back(static_cast<char>(0x80 | (value & 0x3F)));
	}
	return text;
}

bool IsMarkerDigits(const std::string_view text, const size_t at) {
	// The length check comes first, so the digit loop can read all five places.
	if (at + 7 > text.size() || text.compare(at, 2, "U+") != 0) {
		return false;
	}
	for (size_t i = at + 2; i < at + 7; ++i) {
		const char c = text[i];
		if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
			return false;
		}
	}
	return true;
}

// The pieces of a split at "(U\+)([A-F0-9]{5})" keeping both captures.
std::vector<std::string_view> SplitAtMarkers(const std::string_view text) {
	std::vector<std::string_view> pieces;
	size_t start = 0;
	for (size_t i = 0; i < text.size();) {
		if (IsMarkerDigits(text, i)) {
			pieces.push_back(text.substr(start, i - start));
			pieces.push_back(text.substr(i, 2));
			pieces.push_back(text.substr(i + 2, 5));
			i += 7;
			start = i;
		} else {
			++i;
		}
	}
	// The tail is added even when empty, so there is always at least one piece. "a U+1F600 b"
	// gives "a ", "U+", "1F600" and " b".
	pieces.push_back(text.substr(start));
	return pieces;
}

uint32_t ParseCodePoint(const std::string_view hex) {
	// Eight hex digits are the most that fit in 32 bits without overflow.
	if (hex.empty() || hex.size() > 8) {
		throw std::invalid_argument("Could not find any recognizable digits.");
	}
	uint32_t value = 0;
	for (const char c : hex) {
		const int digit = (c >= '0' && c <= '9')   ? c - '0'
		                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
		                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
		                                           : -1;
		if (digit < 0) {
			throw std::invalid_argument("Could not find any recognizable digits.");
		}
		value = value * 16 + static_cast<uint32_t>(digit);
	}
	if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
		throw std::out_of_range("A valid UTF32 value is between 0x000000 and 0x10ffff, inclusive, and should not "
		                        "include surrogate codepoint values (0x00d800 ~ 0x00dfff).");
	}
	return value;
}
} // namespace

std::string UTF8ToUTF32(const std::string_view text) {
	try {
		const std::vector<std::string_view> pieces = SplitAtMarkers(text);
		std::string result;
		for (size_t i = 0; i < pieces.size(); ++i) {
			if (pieces[i].empty()) {
				continue;
			}
			// Pieces are recognised by their text alone. Once "U+" is seen, the next piece is
			// consumed as its digits, and ++i keeps it from being copied as well.
			if (pieces[i] == "U+") {
				if (i + 1 >= pieces.size()) {
					throw std::out_of_range("Index was out of range.");
				}
				result = AppendCodePoint(std::move(result), ParseCodePoint(pieces[++i]));
			} else {
				result += pieces[i];
			}
		}
		return result;
	} catch (const std::exception& exception) {
		// The result built so far is dropped, so callers get either a full replacement or the text
		// unchanged.
		Debug::LogWarningCat("[String Extensions] Exception ", exception.what(),
		                     " was raised during UTF32ization, returning original string instead");
		return std::string(text);
	}
}

std::string AddSpacesBeforeCapitalLettes(const std::string_view text) {
	const std::vector<CodePoint> points = Decode(text);
	std::string spaced;
	for (size_t i = 0; i < points.size(); ++i) {
		const bool upper = IsUpper(points[i].Value);
		// A capital is split off after a small letter, as in "aB", or when it ends a run of
		// capitals and a small letter follows, as the P in "HTMLParser". The first letter never
		// gets a space.
		const bool afterLower = i > 0 && IsLower(points[i - 1].Value);
		const bool beforeLower = i > 0 && i + 1 < points.size() && IsLower(points[i + 1].Value);
		if (upper && (afterLower || beforeLower)) {
			spaced.push_back(' ');
			spaced += points[i].Bytes;
			// Without a small letter before it, the capital got here through beforeLower, which
			// has already checked that another code point follows.
			if (!afterLower) {
				// The capital and its small letter form one match; the scan goes on after both.
				spaced += points[++i].Bytes;
			}
			continue;
		}
		spaced += points[i].Bytes;
	}
	return spaced;
}
} // namespace StringExtensions
