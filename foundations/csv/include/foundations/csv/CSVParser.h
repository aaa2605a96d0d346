#pragma once

#include "foundations/csv/CSVFile.h"
#include "foundations/csv/CSVFileWithColumnHeaders.h"
#include "foundations/csv/CSVFileWithLineAndColumnHeaders.h"
#include "foundations/csv/CSVFileWithLineHeaders.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Tarvo::CSV {
/// Reads the semicolon dialect every table of the system is written in: lines split at "\n", each trimmed and skipped
/// when blank, cells split at every ";" with no quoting, every kept line with the first one's cell count. A leading
/// byte-order mark is dropped. A line with another count raises std::runtime_error "Line " + physical line number +
/// " has an inconsistent number of arguments (expected " + count + " got " + its count + ")".
class CSVParser {
public:
	static constexpr std::string_view FIELD_SEPARATOR = ";";
	static constexpr std::string_view LINE_ENDING = "\n";

	/// Null when no file exists at path; a read error or a table over 4 GB raises std::runtime_error.
	[[nodiscard]] static std::unique_ptr<CSVFile> ParseCSVFile(const std::filesystem::path& path);
	/// The raw table of a text resource's text.
	[[nodiscard]] static CSVFile ParseCSVText(std::string_view text);
	[[nodiscard]] static CSVFileWithColumnHeaders ParseCSVFileWithColumnHeaders(std::string_view text);
	[[nodiscard]] static CSVFileWithLineHeaders ParseCSVFileWithLineHeaders(std::string_view text);
	[[nodiscard]] static CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeaders(std::string_view text);

private:
	/// The table of a text it then owns: a file's text is moved in, never copied.
	[[nodiscard]] static CSVFile::RawValues RawParseCSVString(std::string text);
};
} // namespace Tarvo::CSV
