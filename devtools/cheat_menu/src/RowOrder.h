#pragma once

#include <string_view>

namespace Tarvo::Cheats {
/// The culture's string order the rows follow: letters compared without regard to case first, as in a dictionary
/// (spaces, then punctuation, then digits before letters), and lower case before upper case only when the letters
/// tie. Whether a sorts before b.
[[nodiscard]] bool RowTextLess(std::string_view a, std::string_view b);
} // namespace Tarvo::Cheats
