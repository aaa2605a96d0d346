#include "toolkit/widgets/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Tarvo::Widgets {
namespace {
constexpr int SIGNIFICANT_DIGITS = 15;
// Beyond this many decimals a double has no digit left to show.
constexpr int MOST_DECIMALS = 340;

// Adds one at the last digit of digits, carrying; returns whether a new leading digit appeared.
bool CarryOne(std::string& digits) {
	for (std::size_t i = digits.size(); i-- > 0;) {
		if (digits[i] != '9') {
			++digits[i];
			return false;
		}
		digits[i] = '0';
	}
	digits.insert(digits.begin(), '1');
	return true;
}

// keepZeros: the fraction keeps all its decimals ("0.00"), else trailing zeros and a bare separator go ("0.##").
std::string Format(const double value, const int decimalCount, const Engine::Culture& culture, const bool keepZeros) {
	if (!std::isfinite(value)) {
		return std::isnan(value) ? "NaN" : (value > 0.0 ? "Infinity" : "-Infinity");
	}
	const int decimals = std::clamp(decimalCount, 0, MOST_DECIMALS);
	// The shortest decimal form first, so that 1.005 rounds as the 1.005 it was written as.
	char buffer[64];
	std::snprintf(buffer, sizeof buffer, "%.*e", SIGNIFICANT_DIGITS - 1, std::fabs(value));
	std::string digits;
	const char* at = buffer;
	for (; *at != 'e'; ++at) {
		if (*at != '.') {
			digits += *at;
		}
	}
	const int exponent = std::atoi(at + 1);
	// digits holds d.ddd * 10^exponent; make the integer part exponent + 1 digits long.
	int integerDigits = exponent + 1;
	if (integerDigits <= 0) {
		digits.insert(0, static_cast<std::size_t>(1 - integerDigits), '0');
		integerDigits = 1;
	}
	const std::size_t kept = static_cast<std::size_t>(integerDigits + decimals);
	if (digits.size() < kept) {
		digits.append(kept - digits.size(), '0');
	} else if (digits.size() > kept) {
		const bool roundUp = digits[kept] >= '5';
		digits.resize(kept);
		if (roundUp && CarryOne(digits)) {
			++integerDigits;
		}
	}
	std::string integerPart = digits.substr(0, static_cast<std::size_t>(integerDigits));
	std::string fraction = digits.substr(static_cast<std::size_t>(integerDigits));
	const bool fractionIsZero = fraction.find_first_not_of('0') == std::string::npos;
	while (!keepZeros && !fraction.empty() && fraction.back() == '0') {
		fraction.pop_back();
	}
	const std::size_t firstNonZero = integerPart.find_first_not_of('0');
	integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);
	const bool isZero = integerPart == "0" && fractionIsZero;
	std::string text = (value < 0.0 && !isZero) ? "-" : "";
	text += integerPart;
	if (!fraction.empty()) {
		text += culture.DecimalSeparator + fraction;
	}
	return text;
}
// The double nearest the float's shortest decimal digits.
double Widened(const float value) {
	char buffer[32];
	const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
	double widened = value;
	static_cast<void>(std::from_chars(buffer, written.ptr, widened));
	return widened;
}
} // namespace

std::string FormatDecimals(const float value, const int decimalCount, const Engine::Culture& culture) {
	return Format(Widened(value), decimalCount, culture, false);
}

std::string FormatFixedDecimals(const float value, const int decimalCount, const Engine::Culture& culture) {
	return Format(Widened(value), decimalCount, culture, true);
}

std::string FormatDecimals(const double value, const int decimalCount, const Engine::Culture& culture) {
	return Format(value, decimalCount, culture, false);
}

std::string FormatFixedDecimals(const double value, const int decimalCount, const Engine::Culture& culture) {
	return Format(value, decimalCount, culture, true);
}
} // namespace Tarvo::Widgets
