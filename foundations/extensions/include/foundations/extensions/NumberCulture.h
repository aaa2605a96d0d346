#pragma once

#include <string>

namespace Tarvo::Core {
/// The number conventions of a culture, for the few helpers tied to the current culture (money texts). Authored and
/// stored texts never use it: they are always invariant.
struct NumberCulture {
	std::string DecimalSeparator = ".";
	std::string GroupSeparator = ",";
	std::string NegativeSign = "-";
	/// One of the 17 standard negative currency patterns; 0 is "($n)".
	int CurrencyNegativePattern = 0;

	[[nodiscard]] static const NumberCulture& Invariant();
	/// A comma-decimal culture (',' decimals, no-break-space groups, "-n $" negatives), for tests and players.
	[[nodiscard]] static const NumberCulture& CommaDecimal();
};
}
