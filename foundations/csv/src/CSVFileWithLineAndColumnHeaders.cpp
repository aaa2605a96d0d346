/*
 * Indexes the table at construction as a map of maps, line name first and column name second,
 * while the header lists are read from the raw lines and so keep file order and repeated column
 * names.
 */
#include "foundations/csv/CSVFileWithLineAndColumnHeaders.h"

#include "KeyLookup.h"

namespace Tarvo::CSV {
CSVFileWithLineAndColumnHeaders::CSVFileWithLineAndColumnHeaders(RawValues rawValues) : CSVFile(std::move(rawValues)) {
	const std::span<const CSVEntry> header = RawLine(0);
	for (size_t i = 1; i < RawLineCount(); ++i) {
		const std::span<const CSVEntry> line = RawLine(i);
		std::unordered_map<std::string, CSVEntry> cells;
		// Starts at 1 because cell 0 holds the line's name.
		for (size_t j = 1; j < header.size(); ++j) {
			cells[std::string(header[j].StringValue())] = line[j];
		}
		// Throws on a repeated line name, unlike the column assignment above, which overwrites.
		AddKey(m_Values, std::string(line[0].StringValue()), std::move(cells));
	}
}

const CSVEntry& CSVFileWithLineAndColumnHeaders::operator()(const std::string_view lineName,
                                                            const std::string_view columnName) const {
	return FindKey(FindKey(m_Values, lineName), columnName);
}

std::vector<std::string> CSVFileWithLineAndColumnHeaders::GetLineHeaders() const {
	std::vector<std::string> headers;
	for (size_t i = 1; i < RawLineCount(); ++i) {
		headers.emplace_back(RawLine(i)[0].StringValue());
	}
	return headers;
}

std::vector<std::string> CSVFileWithLineAndColumnHeaders::GetColumnHeaders() const {
	return CellTexts(RawLine(0), 1);
}
} // namespace Tarvo::CSV
