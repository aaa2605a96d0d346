/*
 * Feeds the same bytes to three CSV parsers in turn, each in its own try block, so a refusal by
 * one still lets the next run. An exception of a kind not caught leaves the entry point and ends
 * the run as a failure.
 */
#include "FuzzCheck.h"
#include "foundations/csv/CSVParser.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

using Tarvo::CSV::CSVParser;

// Any text: a table whose every cell lies in the text and whose lines are all as long, or one of the documented errors.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
	const std::string_view text(reinterpret_cast<const char*>(data), size);
	try {
		const Tarvo::CSV::CSVFile table = CSVParser::ParseCSVText(text);
		std::size_t bytes = 0;
		for (int line = 0; line < table.LineCount(); ++line) {
			for (int column = 0; column < table.ColumnCount(); ++column) {
				bytes += table(line, column).StringValue().size();
			}
		}
		// The bound is on the sum, not on each cell: cells totalling 4 bytes from a 3-byte text
		// would abort.
		FUZZ_CHECK(bytes <= size);
	} catch (const std::runtime_error&) {
	} catch (const std::out_of_range&) {
	}
	try {
		const auto both = CSVParser::ParseCSVFileWithLineAndColumnHeaders(text);
		// These lookups only have to end in a value or a caught exception; the cell's text is
		// compared with nothing.
		for (const std::string& line : both.GetLineHeaders()) {
			for (const std::string& column : both.GetColumnHeaders()) {
				(void)both(line, column).StringValue();
			}
		}
	} catch (const std::runtime_error&) {
	} catch (const std::logic_error&) {
	}
	try {
		const auto columns = CSVParser::ParseCSVFileWithColumnHeaders(text);
		for (const std::string& column : columns.GetColumnHeaders()) {
			FUZZ_CHECK(static_cast<int>(columns.GetColumn(column).size()) == columns.LineCount());
		}
	} catch (const std::runtime_error&) {
	} catch (const std::logic_error&) {
	}
	return 0;
}
