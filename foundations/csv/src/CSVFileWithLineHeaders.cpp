/*
 * Indexes every line at construction by its first cell and stores the remaining cells as that
 * line's values, so value index 0 is raw column 1.
 */
#include "foundations/csv/CSVFileWithLineHeaders.h"

#include "KeyLookup.h"

namespace Tarvo::CSV {
// RawLine(0) is called just for its exception: on an empty table the loop would not run and
// nothing would throw.
CSVFileWithLineHeaders::CSVFileWithLineHeaders(RawValues rawValues) : CSVFile(std::move(rawValues)) {
	(void)RawLine(0);
	for (size_t i = 0; i < RawLineCount(); ++i) {
		const std::span<const CSVEntry> line = RawLine(i);
		AddKey(m_Values, std::string(line[0].StringValue()), std::vector<CSVEntry>(line.begin() + 1, line.end()));
	}
}

const CSVEntry& CSVFileWithLineHeaders::operator()(const std::string_view lineName, const int columnIndex) const {
	return FindKey(m_Values, lineName).at(static_cast<size_t>(columnIndex));
}

std::vector<std::string> CSVFileWithLineHeaders::GetLineHeaders() const {
	std::vector<std::string> headers;
	for (size_t i = 0; i < RawLineCount(); ++i) {
		headers.emplace_back(RawLine(i)[0].StringValue());
	}
	return headers;
}
} // namespace Tarvo::CSV
