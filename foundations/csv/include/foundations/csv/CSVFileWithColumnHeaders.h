#pragma once

#include "foundations/csv/CSVFile.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Tarvo::CSV {
/// Line 0 names the columns; each later line is a data line. Of two columns with the same name the later one wins.
class CSVFileWithColumnHeaders : public CSVFile {
public:
	/// Raises std::out_of_range on a table without line 0.
	explicit CSVFileWithColumnHeaders(RawValues rawValues);

	/// Data lines, without the header line.
	[[nodiscard]] int LineCount() const override { return CSVFile::LineCount() - 1; }
	/// The cell of data line lineIndex (0 is the line after the header); a missing name or line raises
	/// std::out_of_range.
	[[nodiscard]] const CSVEntry& operator()(int lineIndex, std::string_view columnName) const;
	/// That column's cell of every data line.
	[[nodiscard]] std::vector<CSVEntry> GetColumn(std::string_view columnName) const;
	[[nodiscard]] std::vector<std::string> GetColumnHeaders() const;

private:
	std::vector<std::unordered_map<std::string, CSVEntry>> m_Values;
};
} // namespace Tarvo::CSV
