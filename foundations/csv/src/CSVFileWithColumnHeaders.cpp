/*
 * Builds one map from column name to cell per data line at construction, so lookups by name never
 * scan the header. The maps hold cell views into the text the base class keeps alive.
 */
#include "foundations/csv/CSVFileWithColumnHeaders.h"

#include "KeyLookup.h"

namespace Tarvo::CSV {
CSVFileWithColumnHeaders::CSVFileWithColumnHeaders(RawValues rawValues) : CSVFile(std::move(rawValues)) {
	const std::span<const CSVEntry> header = RawLine(0);
	for (size_t i = 1; i < RawLineCount(); ++i) {
		const std::span<const CSVEntry> cells = RawLine(i);
		std::unordered_map<std::string, CSVEntry>& line = m_Values.emplace_back();
		for (size_t j = 0; j < header.size(); ++j) {
			// Assignment overwrites, so under "score;score" the values 1 and 2 leave 2.
			line[std::string(header[j].StringValue())] = cells[j];
		}
	}
}

const CSVEntry& CSVFileWithColumnHeaders::operator()(const int lineIndex, const std::string_view columnName) const {
	return FindKey(m_Values.at(static_cast<size_t>(lineIndex)), columnName);
}

// Without data lines the result is empty, even for an unknown name, since no lookup runs.
std::vector<CSVEntry> CSVFileWithColumnHeaders::GetColumn(const std::string_view columnName) const {
	std::vector<CSVEntry> column;
	for (const std::unordered_map<std::string, CSVEntry>& line : m_Values) {
		column.push_back(FindKey(line, columnName));
	}
	return column;
}

std::vector<std::string> CSVFileWithColumnHeaders::GetColumnHeaders() const {
	return CellTexts(RawLine(0), 0);
}
} // namespace Tarvo::CSV
