#pragma once

#include "engine/serialization/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvo::CSV {
/// One cell, exactly as split from its line. The typed views convert on every read with the invariant string
/// conversions and raise their errors: an empty cell reads 0, "25%" reads 0.25, every text but "false" is true.
/// A cell is a plain view into the text its table owns once: it is valid as long as that table or a copy of it lives.
class CSVEntry {
public:
	CSVEntry() = default;
	/// A cell of value, which lies inside text its table owns.
	explicit CSVEntry(const std::string_view value)
	    : m_Data(value.data()), m_Length(static_cast<uint32_t>(value.size())) {}

	/// The cell's text.
	[[nodiscard]] std::string_view StringValue() const { return {m_Data, m_Length}; }

	[[nodiscard]] int IntValue() const;
	[[nodiscard]] float FloatValue() const;
	[[nodiscard]] double DoubleValue() const;
	[[nodiscard]] Engine::Decimal DecimalValue() const;
	[[nodiscard]] bool BoolValue() const;
	[[nodiscard]] std::string ToString() const { return std::string(StringValue()); }

private:
	// No reference count per cell: a count every cell touches makes each cell's store wait on the one before.
	const char* m_Data = "";
	uint32_t m_Length = 0;
};
} // namespace Tarvo::CSV
