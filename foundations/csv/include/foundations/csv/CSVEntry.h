#pragma once

#include "engine/serialization/Decimal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Tarvo::CSV {
/// One cell, exactly as split from its line. The typed views convert on every read with the invariant string
/// conversions and raise their errors: an empty cell reads 0, "25%" reads 0.25, every text but "false" is true.
/// A cell shares its table's text rather than copying it, which keeps a large table at one allocation; the text
/// lives as long as any cell of it.
class CSVEntry {
public:
	CSVEntry() = default;
	/// A cell of value, which lies inside text.
	CSVEntry(std::shared_ptr<const std::string> text, std::string_view value);

	/// The cell's text.
	[[nodiscard]] std::string_view StringValue() const {
		return m_Text ? std::string_view(*m_Text).substr(m_Offset, m_Length) : std::string_view();
	}

	[[nodiscard]] int IntValue() const;
	[[nodiscard]] float FloatValue() const;
	[[nodiscard]] double DoubleValue() const;
	[[nodiscard]] Engine::Decimal DecimalValue() const;
	[[nodiscard]] bool BoolValue() const;
	[[nodiscard]] std::string ToString() const { return std::string(StringValue()); }

private:
	std::shared_ptr<const std::string> m_Text;
	// An offset and a length rather than a view: 24-byte cells keep a large table a quarter smaller.
	uint32_t m_Offset = 0;
	uint32_t m_Length = 0;
};
} // namespace Tarvo::CSV
