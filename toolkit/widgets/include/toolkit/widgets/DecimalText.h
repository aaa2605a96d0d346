#pragma once

#include "engine/app/Culture.h"

#include <string>

namespace Tarvo::Widgets {
/// The value with at least one integer digit, no group separators and at most decimalCount decimals, rounded half
/// away from zero on its shortest decimal form (15 significant digits), trailing zeros and a bare separator dropped:
/// the "0.##" form of the culture.
[[nodiscard]] std::string FormatDecimals(double value, int decimalCount, const Engine::Culture& culture);
/// The same rounding with exactly decimalCount decimals, trailing zeros kept: the "0.00" form of the culture.
[[nodiscard]] std::string FormatFixedDecimals(double value, int decimalCount, const Engine::Culture& culture);
/// Both forms for a float, rounded on the float's own shortest decimal form: 0.45f gives 0.5, not the 0.4 its exact
/// binary value (0.4499999881) would.
[[nodiscard]] std::string FormatDecimals(float value, int decimalCount, const Engine::Culture& culture);
[[nodiscard]] std::string FormatFixedDecimals(float value, int decimalCount, const Engine::Culture& culture);
} // namespace Tarvo::Widgets
