#pragma once

#include "foundations/csv/CSVEntry.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tarvo::CSV {
/// A semicolon table: lines of cells, every line with the same number of cells. Immutable after the parse.
class CSVFile {
public:
	/// The cells line after line, every line columnCount cells long, and the text they all lie in. A copy of the
	/// table shares that one text.
	struct RawValues {
		std::shared_ptr<const std::string> Text;
		std::vector<CSVEntry> Cells;
		size_t ColumnCount = 0;
	};

	CSVFile() = default;
	explicit CSVFile(RawValues rawValues) : m_RawValues(std::move(rawValues)) {}
	virtual ~CSVFile() = default;

	[[nodiscard]] virtual int LineCount() const { return static_cast<int>(RawLineCount()); }
	/// Cells of line 0; an empty table raises std::out_of_range.
	[[nodiscard]] virtual int ColumnCount() const { return static_cast<int>(RawLine(0).size()); }
	/// The raw cell; indexes out of range raise std::out_of_range.
	[[nodiscard]] const CSVEntry& operator()(int lineIndex, int columnIndex) const;

protected:
	[[nodiscard]] size_t RawLineCount() const;
	/// The cells of a raw line; a line out of range raises std::out_of_range.
	[[nodiscard]] std::span<const CSVEntry> RawLine(size_t lineIndex) const;

private:
	// One flat array rather than an array per line: a large table then costs one allocation, not one per line.
	RawValues m_RawValues;
};
} // namespace Tarvo::CSV
