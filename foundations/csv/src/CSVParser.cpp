#include "foundations/csv/CSVParser.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Tarvo::CSV {
namespace {
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The white space a trim removes: ASCII controls and space, and the Unicode space separators.
size_t WhiteSpaceAtStart(const std::string_view text) {
	const unsigned char c = static_cast<unsigned char>(text[0]);
	if (c == ' ' || (c >= '\t' && c <= '\r')) {
		return 1;
	}
	if (c < 0x80) {
		return 0;
	}
	for (const std::string_view space : {"\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\xA8", "\xE2\x80\xA9",
	                                     "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"}) {
		if (text.starts_with(space)) {
			return space.size();
		}
	}
	// U+2000 to U+200A.
	return (text.size() >= 3 && c == 0xE2 && static_cast<unsigned char>(text[1]) == 0x80 &&
	        static_cast<unsigned char>(text[2]) <= 0x8A)
	           ? 3
	           : 0;
}

size_t WhiteSpaceAtEnd(const std::string_view text) {
	const unsigned char c = static_cast<unsigned char>(text.back());
	if (c == ' ' || (c >= '\t' && c <= '\r')) {
		return 1;
	}
	if (c < 0x80) {
		return 0;
	}
	for (const size_t length : {size_t{2}, size_t{3}}) {
		if (text.size() >= length && WhiteSpaceAtStart(text.substr(text.size() - length)) == length) {
			return length;
		}
	}
	return 0;
}

std::string_view TrimEnd(std::string_view text) {
	for (size_t length = 0; !text.empty() && (length = WhiteSpaceAtEnd(text)) > 0;) {
		text.remove_suffix(length);
	}
	return text;
}

std::string_view TrimStart(std::string_view text) {
	for (size_t length = 0; !text.empty() && (length = WhiteSpaceAtStart(text)) > 0;) {
		text.remove_prefix(length);
	}
	return text;
}

void CheckSize(const std::string_view text) {
	if (text.size() > UINT32_MAX) {
		throw std::runtime_error("A table of more than 4 GB is not supported");
	}
}

// A copy of a text to own, refused before copying when no table could hold it.
std::string OwnedText(const std::string_view text) {
	CheckSize(text);
	return std::string(text);
}

// Calls found for every separator and line end of the text in order, finding them sixteen bytes at a time: cells
// and lines are short, and a library search per cell or line costs more than it saves.
template <typename Found> void ForEachBreak(const std::string_view text, Found found) {
	const char* at = text.data();
	const char* const stop = text.data() + text.size();
#if defined(__SSE2__)
	const __m128i separator = _mm_set1_epi8(CSVParser::FIELD_SEPARATOR[0]);
	const __m128i lineEnd = _mm_set1_epi8(CSVParser::LINE_ENDING[0]);
	for (; stop - at >= 16; at += 16) {
		const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
		const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(block, separator), _mm_cmpeq_epi8(block, lineEnd));
		for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(breaks)); mask != 0; mask &= mask - 1) {
			found(at + std::countr_zero(mask));
		}
	}
#endif
	for (; at != stop; ++at) {
		if (*at == CSVParser::FIELD_SEPARATOR[0] || *at == CSVParser::LINE_ENDING[0]) {
			found(at);
		}
	}
}

// The lines of the text from start on, judged by the mean length of the next few: a header line is often much
// shorter or longer than the data lines. A tenth more, so a table whose lines grow a little needs no second block.
size_t EstimateLines(const std::string_view data, const size_t start) {
	constexpr int SAMPLE_LINES = 64;
	size_t at = start;
	int sampled = 0;
	for (; sampled < SAMPLE_LINES && at < data.size(); ++sampled) {
		const void* const end = std::memchr(data.data() + at, CSVParser::LINE_ENDING[0], data.size() - at);
		at = end == nullptr ? data.size() : static_cast<size_t>(static_cast<const char*>(end) - data.data()) + 1;
	}
	const size_t sampleBytes = std::max(at - start, size_t{1});
	const size_t rest = data.size() - start;
	return rest / sampleBytes * static_cast<size_t>(sampled) * 11 / 10 + static_cast<size_t>(sampled) + 2;
}
} // namespace

CSVFile::RawValues CSVParser::RawParseCSVString(std::string text) {
	CheckSize(text);
	CSVFile::RawValues table;
	// The one text every cell points into.
	table.Text = std::make_shared<const std::string>(std::move(text));
	std::string_view data = *table.Text;
	if (data.starts_with(BYTE_ORDER_MARK)) {
		data.remove_prefix(BYTE_ORDER_MARK.size());
	}
	data = TrimEnd(data);
	std::vector<CSVEntry>& cells = table.Cells;
	int lineNumber = 1;
	const char* lineStart = data.data();
	const char* cellStart = lineStart;
	size_t first = 0;
	// A line is trimmed as a whole, and white space never holds a separator: trimming the line is trimming the start
	// of its first cell and the end of its last one.
	const auto endLine = [&](const char* const lineEnd) {
		if (cells.size() == first) {
			const std::string_view line = TrimEnd(TrimStart(std::string_view(lineStart, lineEnd)));
			if (!line.empty()) {
				cells.emplace_back(line);
			}
		} else {
			cells[first] = CSVEntry(TrimStart(cells[first].StringValue()));
			cells.emplace_back(TrimEnd(std::string_view(cellStart, lineEnd)));
		}
		const size_t count = cells.size() - first;
		if (count > 0 && table.ColumnCount == 0) {
			table.ColumnCount = count;
			// A line of count cells takes at least count bytes (its separators and its line end), so the text holds
			// no more lines than that: a wide first line never makes a small text reserve more than it can fill.
			const size_t next = std::min(static_cast<size_t>(lineEnd - data.data()) + 1, data.size());
			cells.reserve(count * std::min(EstimateLines(data, next), data.size() / count + 2));
		} else if (count > 0 && count != table.ColumnCount) {
			throw std::runtime_error("Line " + std::to_string(lineNumber) +
			                         " has an inconsistent number of arguments (expected " +
			                         std::to_string(table.ColumnCount) + " got " + std::to_string(count) + ")");
		}
		++lineNumber;
		first = cells.size();
		lineStart = cellStart = lineEnd + 1;
	};
	ForEachBreak(data, [&](const char* const at) {
		if (*at == LINE_ENDING[0]) {
			endLine(at);
		} else {
			cells.emplace_back(std::string_view(cellStart, at));
			cellStart = at + 1;
		}
	});
	if (!data.empty()) {
		endLine(data.data() + data.size());
	}
	return table;
}

std::unique_ptr<CSVFile> CSVParser::ParseCSVFile(const std::filesystem::path& path) {
	std::error_code error;
	if (!std::filesystem::is_regular_file(path, error)) {
		return nullptr;
	}
	std::ifstream file(path, std::ios::binary);
	std::ostringstream text;
	text << file.rdbuf();
	if (!file) {
		throw std::runtime_error("Could not read " + path.string());
	}
	return std::make_unique<CSVFile>(RawParseCSVString(std::move(text).str()));
}

CSVFile CSVParser::ParseCSVText(const std::string_view text) {
	return CSVFile(RawParseCSVString(OwnedText(text)));
}

CSVFileWithColumnHeaders CSVParser::ParseCSVFileWithColumnHeaders(const std::string_view text) {
	return CSVFileWithColumnHeaders(RawParseCSVString(OwnedText(text)));
}

CSVFileWithLineHeaders CSVParser::ParseCSVFileWithLineHeaders(const std::string_view text) {
	return CSVFileWithLineHeaders(RawParseCSVString(OwnedText(text)));
}

CSVFileWithLineAndColumnHeaders CSVParser::ParseCSVFileWithLineAndColumnHeaders(const std::string_view text) {
	return CSVFileWithLineAndColumnHeaders(RawParseCSVString(OwnedText(text)));
}
} // namespace Tarvo::CSV
