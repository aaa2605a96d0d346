#pragma once

#include "engine/app/Application.h"
#include "engine/serialization/Decimal.h"

#include <map>
#include <string>
#include <string_view>

// Namespaces rather than static classes so that other packages can add helpers of their own.
namespace NumberExtensions {
/// Where the currency symbol goes; the value is the standard positive currency pattern.
enum class CurrencySymbolPosition { NoSpaceBefore = 0, NoSpaceAfter = 1, SpaceBefore = 2, SpaceAfter = 3 };

/// ((value - from1) / (to1 - from1)) * (to2 - from2) + from2, each step rounded on its own, no clamping.
[[nodiscard]] float Remap(float value, float from1, float to1, float from2, float to2);
[[nodiscard]] double Remap(double value, double from1, double to1, double from2, double to2);
[[nodiscard]] Engine::Decimal Remap(const Engine::Decimal& value, const Engine::Decimal& from1,
                                    const Engine::Decimal& to1, const Engine::Decimal& from2,
                                    const Engine::Decimal& to2);
/// The differences in 32-bit integers, the rest in single precision, rounded to the nearest integer, halves to even.
[[nodiscard]] int Remap(int value, int from1, int to1, int from2, int to2);

/// The single-precision power, truncated toward zero (saturating).
[[nodiscard]] int Pow(int i, int p);
[[nodiscard]] float Pow(float f, float p);

/// Builds the suffix table once: 3 "K", 6 "M", 9 "B", 12 "T", then "aa" for 15 up to "dt" for 306.
void GenerateHugeMoneySuffixes();
[[nodiscard]] bool HugeMoneySuffixesInitialized();
/// Power of ten to suffix; empty until GenerateHugeMoneySuffixes.
[[nodiscard]] const std::map<int, std::string>& HugeMoneySuffixes();

/// The value scaled by the largest suffix at most its size, cut (never rounded up) to decimalCount decimals with the
/// suffix right after it; below 1000 the plain cut integer. Build the table first: a missing suffix raises
/// std::out_of_range. Past 10^306 logs a warning and uses 10^306.
[[nodiscard]] std::string ToHugeMoneyString(double value, int decimalCount = 2,
                                            const Engine::Culture& culture = Engine::Application::CurrentCulture());
/// Currency text of the value cut toward negative infinity at decimalCount decimals, on its exact decimal value.
/// Separators and the negative form are the culture's, the device culture unless another is given.
[[nodiscard]] std::string
ToMoneyString(double value, std::string_view currencySymbol = "$", int decimalCount = 0,
              CurrencySymbolPosition currencySymbolPosition = CurrencySymbolPosition::NoSpaceBefore,
              const Engine::Culture& culture = Engine::Application::CurrentCulture());
/// Currency text of the value rounded to decimalCount decimals, halves away from zero.
[[nodiscard]] std::string
ToMoneyString(float value, std::string_view currencySymbol = "$", int decimalCount = 0,
              CurrencySymbolPosition currencySymbolPosition = CurrencySymbolPosition::NoSpaceBefore,
              const Engine::Culture& culture = Engine::Application::CurrentCulture());
/// The value in single precision, then the float form.
[[nodiscard]] std::string
ToMoneyString(int value, std::string_view currencySymbol = "$", int decimalCount = 0,
              CurrencySymbolPosition currencySymbolPosition = CurrencySymbolPosition::NoSpaceBefore,
              const Engine::Culture& culture = Engine::Application::CurrentCulture());

/// 1st, 2nd, 3rd, 11th, 22nd; negative values take "th".
[[nodiscard]] std::string ToOrdinalString(int value);
/// Roman numeral; 0 gives "". Below 0 or from 4000 raises std::out_of_range "insert value betwheen 1 and 3999".
[[nodiscard]] std::string ToRoman(int number);
} // namespace NumberExtensions
