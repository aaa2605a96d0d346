#pragma once

#include <string>

namespace Tarvo::Cheats {
/// What a numeric row's field shows: the value in double precision rounded to 2 decimals (halves to even), in the
/// current culture's general number format ("2147483648", "0.5").
[[nodiscard]] std::string FieldValueText(float value);
/// The single-precision general format in the current culture ("-1", "100", "2.1474836E+09").
[[nodiscard]] std::string GeneralText(float value);
} // namespace Tarvo::Cheats
