#pragma once

#include "engine/app/Culture.h"

#include <string>
#include <string_view>

namespace Tarvo::Core {
/// A finite number as decimal digits, so money texts cut and round on the decimal value a reader sees instead of on
/// its binary neighbour (1150 / 1000 is 1.15, not 1.1499999999999999).
struct DecimalDigits {
	bool Negative = false;
	std::string Integer;
	std::string Fraction;

	/// The shortest digits that read back to the same double.
	[[nodiscard]] static DecimalDigits Shortest(double value);
	/// Every digit of the float's exact binary value.
	[[nodiscard]] static DecimalDigits Exact(float value);

	/// Keeps decimalCount decimals, toward negative infinity.
	void Floor(int decimalCount);
	/// Keeps decimalCount decimals, halves away from zero.
	void RoundHalfAwayFromZero(int decimalCount);
	[[nodiscard]] bool IsZero() const;

private:
	void Keep(int decimalCount, bool increment);
};

/// The standard currency format: groups, decimals, symbol by the positive pattern or the culture's negative one
/// (invariant "($n)", English and Chinese "-$n", Brazilian "-$ n", the other comma-decimal cultures "-n $").
/// Infinite and not-a-number values give "∞", "-∞" and "NaN".
[[nodiscard]] std::string FormatCurrency(const DecimalDigits& digits, std::string_view symbol, int positivePattern,
                                         const Engine::Culture& culture);
} // namespace Tarvo::Core
