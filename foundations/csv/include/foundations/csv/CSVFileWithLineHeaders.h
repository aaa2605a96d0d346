#pragma once

#include "foundations/csv/CSVFile.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Tarvo::CSV {
/// Cell 0 of every line, line 0 included, names the line.
class CSVFileWithLineHeaders : public CSVFile {
public:
	/// Raises std::out_of_range on a table without line 0 and std::invalid_argument on a repeated line name.
	explicit CSVFileWithLineHeaders(RawValues rawValues);

	[[nodiscard]] int ColumnCount() const override { return CSVFile::ColumnCount() - 1; }
	/// Cell columnIndex + 1 of the named line; a missing name or index raises std::out_of_range.
	[[nodiscard]] const CSVEntry& operator()(std::string_view lineName, int columnIndex) const;
	/// Cell 0 of every line, in order.
	[[nodiscard]] std::vector<std::string> GetLineHeaders() const;

private:
	std::unordered_map<std::string, std::vector<CSVEntry>> m_Values;
};
} // namespace Tarvo::CSV
