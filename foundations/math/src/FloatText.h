#pragma once

#include <string>

namespace Tarvo::Math {
/// The shortest text that reads back as the same float, invariant culture: fixed notation for exponents from −5 to
/// 14, else "1.5E+20"; "NaN", "Infinity", "-Infinity".
[[nodiscard]] std::string ShortestFloatText(float value);
/// Fixed notation with at most maxDecimals decimals, halves rounded away from zero, trailing zeros dropped, at least
/// one integer digit; a value that rounds to zero reads "0" without a sign.
[[nodiscard]] std::string DecimalFloatText(float value, int maxDecimals);
} // namespace Tarvo::Math
