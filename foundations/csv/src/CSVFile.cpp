/*
 * Maps line and column indexes onto the flat cell array, with every access going through the
 * bounds check in RawLine.
 */
#include "foundations/csv/CSVFile.h"

#include <stdexcept>

namespace Tarvo::CSV {
const CSVEntry& CSVFile::operator()(const int lineIndex, const int columnIndex) const {
	const std::span<const CSVEntry> line = RawLine(static_cast<size_t>(lineIndex));
	// A negative index wraps to a huge size_t in the cast, so this one comparison also rejects -1.
	if (static_cast<size_t>(columnIndex) >= line.size()) {
		throw std::out_of_range(
		    "Index was out of range. Must be non-negative and less than the size of the collection.");
	}
	return line[static_cast<size_t>(columnIndex)];
}

size_t CSVFile::RawLineCount() const {
	// An empty table has ColumnCount 0, which must not reach the division.
	return m_RawValues.ColumnCount == 0 ? 0 : m_RawValues.Cells.size() / m_RawValues.ColumnCount;
}

std::span<const CSVEntry> CSVFile::RawLine(const size_t lineIndex) const {
	if (lineIndex >= RawLineCount()) {
		throw std::out_of_range(
		    "Index was out of range. Must be non-negative and less than the size of the collection.");
	}
	return std::span<const CSVEntry>(m_RawValues.Cells)
	    .subspan(lineIndex * m_RawValues.ColumnCount, m_RawValues.ColumnCount);
}
} // namespace Tarvo::CSV
