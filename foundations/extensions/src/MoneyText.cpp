/*
 * Turns a number into decimal digits, cuts or rounds those digits as text, and lays them out as
 * currency. A caller takes digits from Shortest or Exact, calls Floor or RoundHalfAwayFromZero,
 * which change them in place through Keep, and hands the result to FormatCurrency. Working on
 * characters keeps binary rounding errors out of the cut. Decimal counts must not be negative,
 * because they are converted to unsigned sizes.
 */
#include "MoneyText.h"

#include <array>
#include <charconv>

namespace Tarvo::Core {
namespace {
// In both tables '$' stands for the symbol, 'n' for the number and '-' for the sign. The position
// in the table is the pattern number, so the order must not change.
constexpr std::array<std::string_view, 4> POSITIVE_PATTERNS = {"$n", "n$", "$ n", "n $"};
constexpr std::array<std::string_view, 17> NEGATIVE_PATTERNS = {"($n)", "-$n",  "$-n",   "$n-",   "(n$)", "-n$",
                                                                "n-$",  "n$-",  "-n $",  "-$ n",  "n $-", "$ n-",
                                                                "$ -n", "n- $", "($ n)", "(n $)", "$- n"};

DecimalDigits FromFixedText(const std::string_view text) {
	DecimalDigits digits;
	std::string_view rest = text;
	if (!rest.empty() && rest.front() == '-') {
		digits.Negative = true;
		rest.remove_prefix(1);
	}
	const size_t point = rest.find('.');
	digits.Integer = std::string(rest.substr(0, point));
	if (point != std::string_view::npos) {
		digits.Fraction = std::string(rest.substr(point + 1));
	}
	return digits;
}

int NegativeCurrencyPattern(const Engine::Culture& culture) {
	if (culture.IsInvariant()) {
		return 0;
	}
	// Tested by name ahead of the separator rule, which can answer only 1 or 8.
	if (culture.Name == "pt-BR") {
		return 9;
	}
	return culture.DecimalSeparator == "." ? 1 : 8;
}

std::string Grouped(const std::string& integer, const std::string& separator) {
	std::string grouped;
	for (size_t i = 0; i < integer.size(); ++i) {
		// Counts the digits still to come, so groups line up from the right: "1234567" gets
		// separators before '2' and '5'. The i > 0 test keeps one from leading "123".
		if (i > 0 && (integer.size() - i) % 3 == 0) {
			grouped += separator;
		}
		grouped.push_back(integer[i]);
	}
	return grouped;
}
} // namespace

DecimalDigits DecimalDigits::Shortest(const double value) {
	// The longest fixed text of a double is the smallest subnormal: 1074 decimals.
	std::array<char, 1100> buffer{};
	const std::to_chars_result result =
	    std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
	return FromFixedText(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
}

DecimalDigits DecimalDigits::Exact(const float value) {
	// A float's exact value has at most 39 integer digits and 149 decimals.
	std::array<char, 200> buffer{};
	// 150 decimals exceed the longest float fraction, so std::to_chars rounds nothing and the
	// later rounding sees the true digits.
	const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
	                                                  static_cast<double>(value), std::chars_format::fixed, 150);
	return FromFixedText(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
}

void DecimalDigits::Floor(const int decimalCount) {
	const std::string_view dropped = Fraction.size() > static_cast<size_t>(decimalCount)
	                                     ? std::string_view(Fraction).substr(static_cast<size_t>(decimalCount))
	                                     : std::string_view();
	// Cutting digits already lowers a positive number, but a negative one needs a larger magnitude
	// if anything non-zero was dropped: at one decimal -1.21 becomes -1.3, while -1.20 stays -1.2.
	Keep(decimalCount, Negative && dropped.find_first_not_of('0') != std::string_view::npos);
}

void DecimalDigits::RoundHalfAwayFromZero(const int decimalCount) {
	// The first dropped digit alone decides whether the rest reaches a half. The sign is ignored,
	// so -2.5 goes to -3 at zero decimals.
	const bool roundsUp =
	    Fraction.size() > static_cast<size_t>(decimalCount) && Fraction[static_cast<size_t>(decimalCount)] >= '5';
	Keep(decimalCount, roundsUp);
}

bool DecimalDigits::IsZero() const {
	return Integer.find_first_not_of('0') == std::string::npos && Fraction.find_first_not_of('0') == std::string::npos;
}

void DecimalDigits::Keep(const int decimalCount, const bool increment) {
	// Cuts a long fraction or pads a short one with zeros, so "5" at two decimals becomes "50".
	Fraction.resize(static_cast<size_t>(decimalCount), '0');
	if (!increment) {
		return;
	}
	// Both parts are joined so a carry can cross the decimal point. 9.99 plus one unit turns "999"
	// into "000", gains a leading '1', and splits back into "10" and "00".
	std::string all = Integer + Fraction;
	int i = static_cast<int>(all.size()) - 1;
	for (; i >= 0 && all[static_cast<size_t>(i)] == '9'; --i) {
		all[static_cast<size_t>(i)] = '0';
	}
	if (i < 0) {
		all.insert(all.begin(), '1');
	} else {
		++all[static_cast<size_t>(i)];
	}
	Integer = all.substr(0, all.size() - Fraction.size());
	Fraction = all.substr(all.size() - Fraction.size());
}

std::string FormatCurrency(const DecimalDigits& digits, const std::string_view symbol, const int positivePattern,
                           const Engine::Culture& culture) {
	std::string number = Grouped(digits.Integer.empty() ? "0" : digits.Integer, culture.GroupSeparator);
	if (!digits.Fraction.empty()) {
		number += culture.DecimalSeparator + digits.Fraction;
	}
	// Decided after rounding, so -0.004 rounded to two decimals prints as a plain zero without
	// sign or brackets.
	const bool negative = digits.Negative && !digits.IsZero();
	const int negativePattern = NegativeCurrencyPattern(culture);
	// A pattern number outside its table falls back to entry 0 instead of reading past the end.
	const std::string_view pattern =
	    negative
	        ? NEGATIVE_PATTERNS[negativePattern >= 0 && negativePattern < 17 ? static_cast<size_t>(negativePattern) : 0]
	        : POSITIVE_PATTERNS[positivePattern >= 0 && positivePattern < 4 ? static_cast<size_t>(positivePattern) : 0];
	std::string text;
	// Walks the pattern rather than the finished text, so a symbol that itself contains 'n' or '$'
	// is copied unchanged.
	for (const char c : pattern) {
		switch (c) {
		case '$': text += symbol; break;
		case 'n': text += number; break;
		case '-': text.push_back('-'); break;
		default: text.push_back(c); break;
		}
	}
	return text;
}
} // namespace Tarvo::Core
