#pragma once

#include "engine/serialization/Decimal.h"

#include <string>

namespace Tarvo::CSV {
/// One cell, exactly as split from its line. The typed views convert on every read with the invariant string
/// conversions and raise their errors: an empty cell reads 0, "25%" reads 0.25, every text but "false" is true.
struct CSVEntry {
	std::string StringValue;

	[[nodiscard]] int IntValue() const;
	[[nodiscard]] float FloatValue() const;
	[[nodiscard]] double DoubleValue() const;
	[[nodiscard]] Engine::Decimal DecimalValue() const;
	[[nodiscard]] bool BoolValue() const;
	[[nodiscard]] const std::string& ToString() const { return StringValue; }
};
}
