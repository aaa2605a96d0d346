/*
 * Rescales numbers between ranges, raises powers and writes numbers as money, ordinal or Roman
 * text. ToHugeMoneyString picks a power of ten, divides by it and passes the suffix to the double
 * ToMoneyString as if it were a currency symbol. The double form floors the shortest decimal
 * digits, while the float form, which the int form also uses, rounds the exact ones. The suffix
 * table and its flag are the shared state, and GenerateHugeMoneySuffixes must have run before
 * values of 1000 or more are shortened.
 */
#include "foundations/extensions/NumberExtensions.h"

#include "MoneyText.h"

#include "foundations/core/Debug.h"
#include "foundations/seeded_random/FloatConversions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

using Tarvo::Core::DecimalDigits;
using Tarvo::SeededRandom::FloatConversions;

namespace NumberExtensions {
namespace {
constexpr int LARGEST_SUFFIX_KEY = 306;
// A format precision beyond this is no money text any more; it also bounds the digit strings.
constexpr int MAX_DECIMALS = 99;

// Built on first use, so it also exists for callers that run during static initialisation.
std::map<int, std::string>& SuffixTable() {
	static std::map<int, std::string> table;
	return table;
}
bool s_HugeMoneySuffixesInitialized = false;

// A negative count becomes 0, which DecimalDigits relies on when it converts the count to an
// unsigned size.
int ClampDecimals(const int decimalCount) {
	return std::clamp(decimalCount, 0, MAX_DECIMALS);
}

std::string SpecialText(const double value) {
	if (std::isnan(value)) {
		return "NaN";
	}
	return value > 0 ? "\xE2\x88\x9E" : "-\xE2\x88\x9E";
}
} // namespace

// Remap(5, 0, 10, 100, 200) gives 0.5 * 100 + 100 = 150. Values outside the source range
// extrapolate, and equal from1 and to1 divide by zero, giving infinity or NaN.
float Remap(const float value, const float from1, const float to1, const float from2, const float to2) {
	return ((value - from1) / (to1 - from1)) * (to2 - from2) + from2;
}

double Remap(const double value, const double from1, const double to1, const double from2, const double to2) {
	return ((value - from1) / (to1 - from1)) * (to2 - from2) + from2;
}

Engine::Decimal Remap(const Engine::Decimal& value, const Engine::Decimal& from1, const Engine::Decimal& to1,
                      const Engine::Decimal& from2, const Engine::Decimal& to2) {
	return ((value - from1) / (to1 - from1)) * (to2 - from2) + from2;
}

int Remap(const int value, const int from1, const int to1, const int from2, const int to2) {
	const auto difference = [](const int a, const int b) {
		// Subtracting as unsigned makes an overflowing difference wrap modulo 2^32, where signed
		// overflow would be undefined.
		return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)));
	};
	const float remapped =
	    (difference(value, from1) / difference(to1, from1)) * difference(to2, from2) + static_cast<float>(from2);
	return FloatConversions::RoundToInt(remapped);
}

int Pow(const int i, const int p) {
	// The casts select the float overload, so this does not call itself. Large results carry
	// single precision: Pow(3, 16) gives 43046720, not 43046721.
	return FloatConversions::SaturatingToInt(Pow(static_cast<float>(i), static_cast<float>(p)));
}

float Pow(const float f, const float p) {
	// Taken in double and rounded once: the same result with every C library.
	return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}

void GenerateHugeMoneySuffixes() {
	if (s_HugeMoneySuffixesInitialized) {
		return;
	}
	std::map<int, std::string> table = {{3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}};
	// k counts the two-letter suffixes as a base-26 number: key 18 has k = 1 and gives "ab", key
	// 306 has k = 97 = 3 * 26 + 19 and gives "dt".
	for (int key = 15, k = 0; key <= LARGEST_SUFFIX_KEY; key += 3, ++k) {
		table[key] = {static_cast<char>('a' + k / 26), static_cast<char>('a' + k % 26)};
	}
	// The flag is set after the finished table is in place, so an exception while building leaves
	// the state as it was.
	SuffixTable() = std::move(table);
	s_HugeMoneySuffixesInitialized = true;
}

bool HugeMoneySuffixesInitialized() {
	return s_HugeMoneySuffixesInitialized;
}

const std::map<int, std::string>& HugeMoneySuffixes() {
	// Refers to the live table, so a reference taken before generation sees the entries
	// afterwards.
	return SuffixTable();
}

std::string ToHugeMoneyString(const double value, const int decimalCount, const Engine::Culture& culture) {
	// Rounds the power of ten down to a multiple of three: 1234567 has a logarithm near 6.09 and
	// gives 6. Negative values give NaN and zero gives minus infinity, so both end up in the plain
	// form below.
	const double exponent = std::floor(std::log10(value) / 3.0) * 3.0;
	int key = 0;
	if (!std::isnan(exponent)) {
		// Bounded before the cast, because converting an out-of-range double to int is undefined.
		key =
		    exponent >= 2147483647.0 ? INT32_MAX : (exponent <= -2147483648.0 ? INT32_MIN : static_cast<int>(exponent));
	}
	if (key < 3) {
		return ToMoneyString(value, "", 0, CurrencySymbolPosition::NoSpaceAfter, culture);
	}
	if (key > LARGEST_SUFFIX_KEY) {
		Debug::LogWarning("[HugeMoney] Arriving at max value. Clamped to 10^306. Expect weird behaviours.");
		key = LARGEST_SUFFIX_KEY;
	}
	// Flooring keeps a value inside its suffix: 999999 becomes 999.999 and prints with 999.99 at
	// two decimals, not as 1000 thousands. Positive infinity stays infinite after the division and
	// prints without a suffix.
	return ToMoneyString(value / std::pow(10.0, key), HugeMoneySuffixes().at(key), decimalCount,
	                     CurrencySymbolPosition::NoSpaceAfter, culture);
}

std::string ToMoneyString(const double value, const std::string_view currencySymbol, const int decimalCount,
                          const CurrencySymbolPosition currencySymbolPosition, const Engine::Culture& culture) {
	// Keeps infinities and NaN away from DecimalDigits, which would take their letters for digits.
	if (!std::isfinite(value)) {
		return SpecialText(value);
	}
	DecimalDigits digits = DecimalDigits::Shortest(value);
	digits.Floor(ClampDecimals(decimalCount));
	return FormatCurrency(digits, currencySymbol, static_cast<int>(currencySymbolPosition), culture);
}

std::string ToMoneyString(const float value, const std::string_view currencySymbol, const int decimalCount,
                          const CurrencySymbolPosition currencySymbolPosition, const Engine::Culture& culture) {
	if (!std::isfinite(value)) {
		return SpecialText(value);
	}
	// Exact digits show on which side of a half the float lies: 0.125f is a true tie and gives
	// 0.13, while 1.005f is stored slightly below and gives 1.00.
	DecimalDigits digits = DecimalDigits::Exact(value);
	digits.RoundHalfAwayFromZero(ClampDecimals(decimalCount));
	return FormatCurrency(digits, currencySymbol, static_cast<int>(currencySymbolPosition), culture);
}

std::string ToMoneyString(const int value, const std::string_view currencySymbol, const int decimalCount,
                          const CurrencySymbolPosition currencySymbolPosition, const Engine::Culture& culture) {
	// Integers beyond 2^24 may change in the conversion: 16777217 becomes 16777216.
	return ToMoneyString(static_cast<float>(value), currencySymbol, decimalCount, currencySymbolPosition, culture);
}

std::string ToOrdinalString(const int value) {
	const int r100 = value % 100;
	const int r10 = value % 10;
	std::string_view suffix = "th";
	// 11, 12 and 13 keep "th" in every hundred, as in 111th. The remainder of a negative value is
	// zero or negative, so it matches none of the special endings.
	if (r100 < 11 || r100 > 13) {
		suffix = r10 == 1 ? "st" : r10 == 2 ? "nd" : r10 == 3 ? "rd" : "th";
	}
	return std::to_string(value) + std::string(suffix);
}

std::string ToRoman(int number) {
	if (number < 0 || number >= 4000) {
		throw std::out_of_range("insert value betwheen 1 and 3999");
	}
	// Must stay in descending order with the subtractive pairs included, because the loop takes
	// the largest amount that fits: 1994 gives M, CM, XC, IV. Without the pairs 4 would come out
	// as IIII.
	constexpr std::array<std::pair<int, std::string_view>, 13> NUMERALS = {{{1000, "M"},
	                                                                        {900, "CM"},
	                                                                        {500, "D"},
	                                                                        {400, "CD"},
	                                                                        {100, "C"},
	                                                                        {90, "XC"},
	                                                                        {50, "L"},
	                                                                        {40, "XL"},
	                                                                        {10, "X"},
	                                                                        {9, "IX"},
	                                                                        {5, "V"},
	                                                                        {4, "IV"},
	                                                                        {1, "I"}}};
	std::string roman;
	for (const auto& [amount, numeral] : NUMERALS) {
		for (; number >= amount; number -= amount) {
			roman += numeral;
		}
	}
	return roman;
}
} // namespace NumberExtensions
