/*
 * Parses numbers in fixed invariant notation, whatever the machine's locale, and splits and
 * compares short texts for the parsers built on it. Both floating parsers share ParseFloating,
 * which trims white space, recognises the infinity and NaN words, then has CheckFloating validate
 * the grammar and produce a cleaned copy for std::from_chars. Integers take a separate path with
 * their own range check. No state is kept between calls, and malformed text leaves as an exception
 * rather than a default value.
 */
#include "InvariantNumbers.h"

#include "engine/serialization/InvariantText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Tarvo::Core {
namespace {
constexpr const char* FORMAT_ERROR = "Input string was not in a correct format.";

bool IsDigit(const char c) {
	return c >= '0' && c <= '9';
}

// The digits of a floating text without its groups, sign apart, checked against the invariant grammar.
struct FloatingText {
	// The sign is kept apart because std::from_chars rejects a leading '+'; ParseFloating applies
	// it at the end.
	bool Negative = false;
	std::string Plain;
	// Separates overflow from underflow, since std::from_chars reports both with the same error
	// code.
	bool MagnitudeAboveOne = false;
};

FloatingText CheckFloating(std::string_view text) {
	FloatingText result;
	if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
		result.Negative = text.front() == '-';
		text.remove_prefix(1);
	}
	size_t i = 0;
	int digits = 0;
	// Decimal exponent of the value written as 0.d × 10^n, with d starting at the first non-zero
	// digit: "123" gives 3, "0.001" gives -2.
	int leadingExponent = 0;
	bool seenNonZero = false;
	// A comma counts as a group mark once a digit has been read, and group sizes are not checked:
	// "1,2,3" reads as 123 while ",1" is rejected.
	for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits > 0)); ++i) {
		if (text[i] != ',') {
			result.Plain.push_back(text[i]);
			++digits;
			seenNonZero = seenNonZero || text[i] != '0';
			leadingExponent += seenNonZero ? 1 : 0;
		}
	}
	if (i < text.size() && text[i] == '.') {
		result.Plain.push_back('.');
		for (++i; i < text.size() && IsDigit(text[i]); ++i) {
			result.Plain.push_back(text[i]);
			++digits;
			if (!seenNonZero) {
				seenNonZero = text[i] != '0';
				leadingExponent -= seenNonZero ? 0 : 1;
			}
		}
	}
	if (digits == 0) {
		throw std::invalid_argument(FORMAT_ERROR);
	}
	long exponent = 0;
	if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
		result.Plain.push_back('e');
		++i;
		if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
			result.Plain.push_back(text[i++]);
		}
		const size_t start = i;
		for (; i < text.size() && IsDigit(text[i]); ++i) {
			result.Plain.push_back(text[i]);
			// Further digits are still copied but no longer counted, so a very long exponent
			// cannot overflow the long.
			if (exponent < 100000) {
				exponent = exponent * 10 + (text[i] - '0');
			}
		}
		if (start == i) {
			throw std::invalid_argument(FORMAT_ERROR);
		}
		// The character before the first exponent digit is its sign or the 'e' itself, so this
		// index exists.
		if (text[start - 1] == '-') {
			exponent = -exponent;
		}
	}
	if (i != text.size()) {
		throw std::invalid_argument(FORMAT_ERROR);
	}
	result.MagnitudeAboveOne = leadingExponent + exponent > 0;
	return result;
}

template <typename T> T ParseFloating(std::string_view text) {
	text = Engine::InvariantText::TrimWhiteSpace(text);
	const bool negativeWord = !text.empty() && text.front() == '-';
	const std::string_view word = negativeWord || (!text.empty() && text.front() == '+') ? text.substr(1) : text;
	if (EqualsIgnoringCase(word, "infinity")) {
		return negativeWord ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
	}
	if (EqualsIgnoringCase(word, "nan")) {
		return std::numeric_limits<T>::quiet_NaN();
	}
	const FloatingText checked = CheckFloating(text);
	T value = 0;
	const std::from_chars_result result =
	    std::from_chars(checked.Plain.data(), checked.Plain.data() + checked.Plain.size(), value);
	// On this error std::from_chars leaves value untouched, so the result is chosen here: "1e999"
	// becomes infinity and "1e-999" becomes zero.
	if (result.ec == std::errc::result_out_of_range) {
		value = checked.MagnitudeAboveOne ? std::numeric_limits<T>::infinity() : T(0);
	}
	return checked.Negative ? -value : value;
}
} // namespace

bool EqualsIgnoringCase(const std::string_view text, const std::string_view lowerCaseWord) {
	if (text.size() != lowerCaseWord.size()) {
		return false;
	}
	for (size_t i = 0; i < text.size(); ++i) {
		const char lower = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
		if (lower != lowerCaseWord[i]) {
			return false;
		}
	}
	return true;
}

std::vector<std::string_view> SplitAt(const std::string_view text, const char separator) {
	// The pieces are views into text, so its storage must outlive them. Empty text yields one
	// empty piece, and "1:" yields "1" and "".
	std::vector<std::string_view> pieces;
	for (size_t start = 0;;) {
		const size_t found = text.find(separator, start);
		pieces.push_back(text.substr(start, found == std::string_view::npos ? std::string_view::npos : found - start));
		if (found == std::string_view::npos) {
			return pieces;
		}
		start = found + 1;
	}
}

int ParseInvariantInt(std::string_view text) {
	text = Engine::InvariantText::TrimWhiteSpace(text);
	bool negative = false;
	if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
		negative = text.front() == '-';
		text.remove_prefix(1);
	}
	if (text.empty()) {
		throw std::invalid_argument(FORMAT_ERROR);
	}
	int64_t magnitude = 0;
	for (const char c : text) {
		if (!IsDigit(c)) {
			throw std::invalid_argument(FORMAT_ERROR);
		}
		magnitude = magnitude * 10 + (c - '0');
		// Checked after each digit so the 64-bit magnitude cannot overflow. 2147483648 itself
		// passes here because it is valid after a minus sign; the test after the loop refuses it
		// for positive numbers.
		if (magnitude > int64_t{2147483648}) {
			throw std::overflow_error("Value was either too large or too small for an Int32.");
		}
	}
	if (!negative && magnitude == int64_t{2147483648}) {
		throw std::overflow_error("Value was either too large or too small for an Int32.");
	}
	return static_cast<int>(negative ? -magnitude : magnitude);
}

double ParseInvariantDouble(const std::string_view text) {
	return ParseFloating<double>(text);
}

float ParseInvariantFloat(const std::string_view text) {
	return ParseFloating<float>(text);
}
} // namespace Tarvo::Core
