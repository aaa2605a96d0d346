#pragma once

#include "foundations/csv/CSVFile.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Tarvo::CSV {
/// Cells 1 ... of line 0 name the columns, cell 0 of each later line names the line; cell 0 of line 0 is ignored. Of
/// two columns with the same name the later one wins.
class CSVFileWithLineAndColumnHeaders : public CSVFile {
public:
	/// Raises std::out_of_range on a table without line 0 and std::invalid_argument on a repeated line name.
	explicit CSVFileWithLineAndColumnHeaders(RawValues rawValues);

	[[nodiscard]] int LineCount() const override { return CSVFile::LineCount() - 1; }
	[[nodiscard]] int ColumnCount() const override { return CSVFile::ColumnCount() - 1; }
	/// The cell; a missing name raises std::out_of_range.
	[[nodiscard]] const CSVEntry& operator()(std::string_view lineName, std::string_view columnName) const;
	/// Cell 0 of lines 1 ..., in order.
	[[nodiscard]] std::vector<std::string> GetLineHeaders() const;
	/// Cells 1 ... of line 0, in order.
	[[nodiscard]] std::vector<std::string> GetColumnHeaders() const;

private:
	std::unordered_map<std::string, std::unordered_map<std::string, CSVEntry>> m_Values;
};
} // namespace Tarvo::CSV
