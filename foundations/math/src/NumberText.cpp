#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>

namespace Tarvo::Math {
namespace {
// The zero of every run of ten decimal digits (general category Nd) below U+10000.
constexpr std::array<char32_t, 37> DIGIT_ZEROS = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

bool IsContinuationByte(unsigned char byte) {
	return (byte & 0xC0) == 0x80;
}

/// Reads the whole text as a T: false when the number lies outside T's range.
template <typename T> bool TryReadWhole(std::string_view text, T& value) {
	const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
	const char* const end = text.data() + text.size();
	std::from_chars_result result{text.data(), std::errc::invalid_argument};
	if (!plain) {
		// Signs, spaces, separators and digits of other scripts never come from a formula's number buffer.
	} else if constexpr (std::is_floating_point_v<T>) {
		result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
	} else {
		result = std::from_chars(text.data(), end, value);
	}
	if (result.ptr != end || (result.ec != std::errc() && result.ec != std::errc::result_out_of_range)) {
		throw std::invalid_argument("[Math] Not a number: " + std::string(text));
	}
	return result.ec == std::errc();
}
} // namespace

bool IsDecimalDigit(char32_t codePoint) {
	// The first run is ASCII, where nearly every formula character lies.
	if (codePoint < DIGIT_ZEROS[1]) {
		return codePoint >= U'0' && codePoint <= U'9';
	}
	const auto after = std::upper_bound(DIGIT_ZEROS.begin(), DIGIT_ZEROS.end(), codePoint);
	return after != DIGIT_ZEROS.begin() && codePoint - *(after - 1) < 10;
}

char32_t DecodeCodePoint(std::string_view text, std::size_t at, std::size_t& length) {
	const unsigned char lead = static_cast<unsigned char>(text[at]);
	length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
	char32_t codePoint = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : lead & 0x1Fu;
	bool wellFormed = length > 0 && at + length <= text.size();
	for (std::size_t k = 1; wellFormed && k < length; ++k) {
		const unsigned char byte = static_cast<unsigned char>(text[at + k]);
		wellFormed = IsContinuationByte(byte);
		codePoint = (codePoint << 6) | (byte & 0x3Fu);
	}
	if (!wellFormed || length == 1) {
		length = 1;
		return lead;
	}
	return codePoint;
}

int ToInt(std::string_view text) {
	if (text.empty()) {
		return 0;
	}
	int value = 0;
	if (!TryReadWhole(text, value)) {
		throw std::out_of_range("[Math] Integer too large: " + std::string(text));
	}
	return value;
}

float ToFloat(std::string_view text) {
	if (text.empty()) {
		return 0.0f;
	}
	float value = 0.0f;
	if (TryReadWhole(text, value)) {
		return value;
	}
	// Out of range with a non-zero integer part overflowed; otherwise the fraction was too small to hold.
	const std::string_view integer = text.substr(0, text.find('.'));
	return integer.find_first_not_of('0') != std::string_view::npos ? std::numeric_limits<float>::infinity() : 0.0f;
}
} // namespace Tarvo::Math
