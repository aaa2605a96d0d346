/*
 * Turns floats into text with the same digits under any locale. Both entry points answer NaN and
 * the infinities with a fixed word and split a finite value into its shortest decimal digits and a
 * point position. The fixed layout then pads, rounds and trims those digits as characters, so no
 * further floating-point arithmetic can disturb them. The exponent layout belongs to the shortest
 * form alone, for values outside its fixed range.
 */
#include "FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace Tarvo::Math {
namespace {
/// A finite float as its shortest round-trip decimal digits: value = ±0.Digits × 10^PointPosition.
struct DecimalDigits {
	bool Negative = false;
	std::string Digits;
	int PointPosition = 0;
};

// 12.5 prints as 1.25e+01, which gives the digits 125 and point position 2, that is 0.125 × 10^2.
DecimalDigits ShortestDigits(float value) {
	char buffer[32];
	const std::to_chars_result result =
	    std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::scientific);
	const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
	const std::size_t exponentAt = text.find('e');
	DecimalDigits digits;
	digits.Negative = std::signbit(value);
	for (const char c : text.substr(0, exponentAt)) {
		if (c != '.') {
			digits.Digits.push_back(c);
		}
	}
	// The printed exponent counts from behind the first digit, while PointPosition counts from in
	// front of it, hence the + 1.
	digits.PointPosition = std::atoi(std::string(text.substr(exponentAt + 1)).c_str()) + 1;
	return digits;
}

const char* NonFiniteText(float value) {
	if (std::isnan(value)) {
		return "NaN";
	}
	return value > 0.0f ? "Infinity" : "-Infinity";
}

/// Rounds half away from zero to maxDecimals decimals and lays the digits out in fixed notation.
std::string FixedText(DecimalDigits number, int maxDecimals) {
	std::string& digits = number.Digits;
	// Leading zeros make room for the integer digit: 0.05 arrives as 5 with position -1, gets two
	// zeros and becomes 005 with position 1.
	if (number.PointPosition < 1) {
		digits.insert(0, static_cast<std::size_t>(1 - number.PointPosition), '0');
		number.PointPosition = 1;
	}
	if (static_cast<int>(digits.size()) < number.PointPosition) {
		digits.resize(static_cast<std::size_t>(number.PointPosition), '0');
	}
	const std::size_t keep = static_cast<std::size_t>(number.PointPosition + maxDecimals);
	if (digits.size() > keep) {
		// The decision looks at the shortest decimal digits, not the binary value: 1.005 at two
		// decimals gives 1.01, though the stored float lies just below 1.005.
		const bool roundUp = digits[keep] >= '5';
		digits.resize(keep);
		std::size_t at = keep;
		// Carries through trailing nines: 9.996 at two decimals keeps 999, turns it into 000, then
		// gains a leading 1 and one more integer digit, so it reads 10.
		while (roundUp && at > 0 && digits[at - 1] == '9') {
			digits[--at] = '0';
		}
		if (roundUp && at == 0) {
			digits.insert(digits.begin(), '1');
			++number.PointPosition;
		} else if (roundUp) {
			++digits[at - 1];
		}
	}
	std::string integer = digits.substr(0, static_cast<std::size_t>(number.PointPosition));
	std::string fraction = digits.substr(static_cast<std::size_t>(number.PointPosition));
	while (!fraction.empty() && fraction.back() == '0') {
		fraction.pop_back();
	}
	const bool isZero = fraction.empty() && integer.find_first_not_of('0') == std::string::npos;
	std::string text = number.Negative && !isZero ? "-" : "";
	text += isZero ? "0" : integer;
	if (!fraction.empty()) {
		text += "." + fraction;
	}
	return text;
}
} // namespace

std::string ShortestFloatText(float value) {
	if (!std::isfinite(value)) {
		return NonFiniteText(value);
	}
	const DecimalDigits number = ShortestDigits(value);
	const int exponent = number.PointPosition - 1;
	// The test for zero is explicit so that both zeros take this branch whatever exponent was
	// printed for them.
	if (value == 0.0f || (exponent >= -5 && exponent < 15)) {
		// Enough decimals that the shortest digits are never rounded; zero keeps its sign.
		const std::string text = FixedText(number, 64);
		return number.Negative && text == "0" ? "-0" : text;
	}
	std::string text = number.Negative ? "-" : "";
	text += number.Digits.substr(0, 1);
	if (number.Digits.size() > 1) {
		text += "." + number.Digits.substr(1);
	}
	const int magnitude = std::abs(exponent);
	text += exponent < 0 ? "E-" : "E+";
	text += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
	return text;
}

std::string DecimalFloatText(float value, int maxDecimals) {
	if (!std::isfinite(value)) {
		return NonFiniteText(value);
	}
	return FixedText(ShortestDigits(value), maxDecimals);
}
} // namespace Tarvo::Math
