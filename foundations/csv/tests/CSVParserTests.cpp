/*
 * Checks the parser from text to typed cells: how lines are split and trimmed, which errors carry
 * which line number, how long cells stay readable, and how the three header tables look names up.
 * Most tests parse a literal and compare the outcome through two helpers, one that flattens a
 * table to strings and one that turns a parse failure into its message. The last test goes through
 * a real file in the temporary folder.
 */
#include "foundations/csv/CSVParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

using Tarvo::CSV::CSVEntry;
using Tarvo::CSV::CSVFile;
using Tarvo::CSV::CSVParser;

namespace {
// Copies the table into nested strings so a whole parse compares in one expectation. An empty
// table gives an empty result: the outer loop never runs, so ColumnCount, which would throw, is
// never asked.
std::vector<std::vector<std::string>> Cells(const CSVFile& table) {
	std::vector<std::vector<std::string>> cells;
	for (int i = 0; i < table.LineCount(); ++i) {
		std::vector<std::string>& line = cells.emplace_back();
		for (int j = 0; j < table.ColumnCount(); ++j) {
			line.emplace_back(table(i, j).StringValue());
		}
	}
	return cells;
}

// Returns the message of a std::runtime_error, or "no error" when the parse succeeds; an exception
// of another type escapes and fails the test.
std::string ParseError(const std::string& text) {
	try {
		(void)CSVParser::ParseCSVText(text);
	} catch (const std::runtime_error& error) {
		return error.what();
	}
	return "no error";
}
} // namespace

// The cases pin that trimming applies to the line, not to the cell: " a b ; c \t" keeps the space
// after b and the one before c. The long-line case is 116 bytes with breaks at offsets 40, 81 and
// 115, so cells cross 16-byte blocks and the last separator falls in the tail that the block loop
// leaves to the byte loop.
TEST(CSVDialect, SplitsTrimmedLinesAtEverySemicolon) {
	using Lines = std::vector<std::vector<std::string>>;
	const struct Case {
		const char* Name;
		std::string Text;
		Lines Expected;
	} cases[] = {
	    {"blank line and outer spaces", "a;b\n\n c;d \n", {{"a", "b"}, {"c", "d"}}},
	    {"carriage returns", "a;b\r\nc;d\r\n", {{"a", "b"}, {"c", "d"}}},
	    {"only spaces line", "a\n   \nb", {{"a"}, {"b"}}},
	    {"one semicolon", ";", {{"", ""}}},
	    {"empty cells stay", "a;;b\nc;;", {{"a", "", "b"}, {"c", "", ""}}},
	    {"inner spaces stay", " a b ; c \t", {{"a b ", " c"}}},
	    {"no quoting", "\"x;y\";z", {{"\"x", "y\"", "z"}}},
	    {"byte-order mark", "\xEF\xBB\xBFID;EN\nhi;Hi", {{"ID", "EN"}, {"hi", "Hi"}}},
	    {"unicode spaces trimmed",
	     "\xC2\xA0"
	     "a;b"
	     "\xE3\x80\x80",
	     {{"a", "b"}}},
	    {"trailing white space of the text", "a;b\n\n\t \n", {{"a", "b"}}},
	    {"white space up to a separator", "  ;a\t\n\xC2\xA0;b \r", {{"", "a"}, {"", "b"}}},
	    {"long lines",
	     std::string(40, 'x') + ";" + std::string(40, 'y') + "\n" + std::string(33, 'z') + ";",
	     {{std::string(40, 'x'), std::string(40, 'y')}, {std::string(33, 'z'), ""}}},
	};
	for (const Case& c : cases) {
		// Adds the case's name to a failure, since all cases share one expectation.
		SCOPED_TRACE(c.Name);
		EXPECT_EQ(Cells(CSVParser::ParseCSVText(c.Text)), c.Expected);
	}
	EXPECT_EQ(CSVParser::ParseCSVText("").LineCount(), 0);
	// Text of nothing but white space is trimmed away whole and gives the same table as an empty
	// text.
	EXPECT_EQ(CSVParser::ParseCSVText(" \n\n ").LineCount(), 0);
	EXPECT_THROW((void)CSVParser::ParseCSVText("").ColumnCount(), std::out_of_range);
}

TEST(CSVDialect, NamesThePhysicalLineOfAnInconsistentCount) {
	EXPECT_EQ(ParseError("a;b\nc"), "Line 2 has an inconsistent number of arguments (expected 2 got 1)");
	EXPECT_EQ(ParseError("a;b\n\nc"), "Line 3 has an inconsistent number of arguments (expected 2 got 1)");
	EXPECT_EQ(ParseError("\n\na\nb;c;d"), "Line 4 has an inconsistent number of arguments (expected 1 got 3)");
}

TEST(CSVEntry, ConvertsOnEveryRead) {
	const CSVFile table = CSVParser::ParseCSVText("12;25%;;FALSE;1.5;x");
	EXPECT_EQ(table(0, 0).IntValue(), 12);
	// 0.25 is exact in binary, so plain equality holds for float and double.
	EXPECT_EQ(table(0, 1).FloatValue(), 0.25f);
	EXPECT_EQ(table(0, 1).DoubleValue(), 0.25);
	EXPECT_EQ(table(0, 1).DecimalValue().ToString(), "0.25");
	// Cell 2 is the empty text between two semicolons: it reads as 0 but as true, because it is
	// not "false".
	EXPECT_EQ(table(0, 2).IntValue(), 0);
	EXPECT_TRUE(table(0, 2).BoolValue());
	EXPECT_FALSE(table(0, 3).BoolValue());
	EXPECT_EQ(table(0, 4).ToString(), "1.5");
	EXPECT_THROW((void)table(0, 5).IntValue(), std::invalid_argument);
	// The line has six cells, so index 6 is the first one past the end.
	EXPECT_THROW((void)table(0, 6), std::out_of_range);
	EXPECT_THROW((void)table(-1, 0), std::out_of_range);
}

// Cells hold bare pointers, so they must outlive the table object they were read from as long as a
// copy still shares its text.
TEST(CSVEntry, LivesAsLongAsItsTableOrACopyOfIt) {
	std::vector<CSVEntry> column;
	CSVEntry cell;
	// Optional because this table type has no default constructor.
	std::optional<Tarvo::CSV::CSVFileWithColumnHeaders> kept;
	{
		const auto table = CSVParser::ParseCSVFileWithColumnHeaders("id;text\n1;first\n2;second");
		column = table.GetColumn("text");
		cell = table(1, "id");
		// This copy shares ownership of the text; without it the cells above would dangle once the
		// block ends.
		kept = table;
	}
	ASSERT_EQ(column.size(), 2u);
	EXPECT_EQ(column[0].StringValue(), "first");
	EXPECT_EQ(column[1].ToString(), "second");
	EXPECT_EQ(cell.IntValue(), 2);
	EXPECT_EQ((*kept)(0, "text").StringValue(), "first");
	// A text this short usually sits inside the std::string object itself, where a move would
	// change its address. The string lives behind a shared pointer, so moving the table leaves the
	// characters in place.
	CSVFile moved = CSVParser::ParseCSVText("short;cells");
	const CSVFile into = std::move(moved);
	EXPECT_EQ(into(0, 1).StringValue(), "cells") << "short texts move with their table";
	// A default cell points at an empty literal, not at null.
	EXPECT_EQ(CSVEntry().StringValue(), "");
}

TEST(CSVDialect, AWideFirstLineOverASmallTextReportsItsErrorNotAnAllocation) {
	// 100,000 cells on line 1 and 200,000 short lines after it: reserving cells x lines would ask for gigabytes.
	std::string text(99'999, ';');
	for (int i = 0; i < 200'000; ++i) {
		text += "\nx";
	}
	EXPECT_EQ(ParseError(text), "Line 2 has an inconsistent number of arguments (expected 100000 got 1)");
	// The opposite case: 16 lines of 999 separators hold 1,000 empty cells each. The bound is
	// 15,999 / 1,000 + 2 = 17 lines, enough for all of them, and lines made of separators alone
	// are not skipped as blank.
	std::string wide(999, ';');
	for (int i = 0; i < 15; ++i) {
		wide += '\n' + std::string(999, ';');
	}
	EXPECT_EQ(CSVParser::ParseCSVText(wide).LineCount(), 16);
}

TEST(CSVHeaders, KeyLinesAndColumnsByName) {
	const auto both = CSVParser::ParseCSVFileWithLineAndColumnHeaders("ID;EN;FR\nhello;Hello;Bonjour");
	EXPECT_EQ(both("hello", "FR").StringValue(), "Bonjour");
	// The corner cell "ID" is left out of the names, and ColumnCount below leaves it out too.
	EXPECT_EQ(both.GetColumnHeaders(), (std::vector<std::string>{"EN", "FR"}));
	EXPECT_EQ(both.GetLineHeaders(), std::vector<std::string>{"hello"});
	EXPECT_EQ(both.LineCount(), 1);
	EXPECT_EQ(both.ColumnCount(), 2);
	EXPECT_THROW((void)both("bye", "FR"), std::out_of_range);
	EXPECT_THROW((void)both("hello", "DE"), std::out_of_range);
	EXPECT_EQ(CSVParser::ParseCSVFileWithLineAndColumnHeaders("ID;EN;EN\nx;1;2")("x", "EN").StringValue(), "2");

	const auto columns = CSVParser::ParseCSVFileWithColumnHeaders("name;score;score\nann;1;2\nbob;3;4");
	EXPECT_EQ(columns.LineCount(), 2);
	// Counts raw header cells, so the repeated "score" counts twice although the lookup holds it
	// once.
	EXPECT_EQ(columns.ColumnCount(), 3);
	EXPECT_EQ(columns(1, "name").StringValue(), "bob");
	EXPECT_EQ(columns(0, "score").StringValue(), "2") << "the later column of a name wins";
	std::vector<std::string> names;
	for (const CSVEntry& cell : columns.GetColumn("name")) {
		names.emplace_back(cell.StringValue());
	}
	EXPECT_EQ(names, (std::vector<std::string>{"ann", "bob"}));
	EXPECT_EQ(columns.GetColumnHeaders(), (std::vector<std::string>{"name", "score", "score"}));
	// The two data lines have indexes 0 and 1; the header takes no index.
	EXPECT_THROW((void)columns(2, "name"), std::out_of_range);

	const auto lines = CSVParser::ParseCSVFileWithLineHeaders("key;a;b\nx;1;2");
	EXPECT_EQ(lines("key", 1).StringValue(), "b");
	EXPECT_EQ(lines("x", 0).StringValue(), "1");
	EXPECT_EQ(lines.LineCount(), 2);
	EXPECT_EQ(lines.ColumnCount(), 2);
	EXPECT_EQ(lines.GetLineHeaders(), (std::vector<std::string>{"key", "x"}));
	// Line "x" keeps the values 1 and 2 after its name, so index 2 is past the end.
	EXPECT_THROW((void)lines("x", 2), std::out_of_range);
}

TEST(CSVHeaders, RefuseRepeatedLineNamesAndEmptyTables) {
	EXPECT_THROW((void)CSVParser::ParseCSVFileWithLineHeaders("a;1\na;2"), std::invalid_argument);
	EXPECT_THROW((void)CSVParser::ParseCSVFileWithLineAndColumnHeaders("ID;EN\na;1\na;2"), std::invalid_argument);
	EXPECT_THROW((void)CSVParser::ParseCSVFileWithColumnHeaders(""), std::out_of_range);
	EXPECT_THROW((void)CSVParser::ParseCSVFileWithLineHeaders(""), std::out_of_range);
	EXPECT_THROW((void)CSVParser::ParseCSVFileWithLineAndColumnHeaders(""), std::out_of_range);
}

TEST(CSVFiles, ReadAWholeFileOrNothingWhenMissing) {
	const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "csv_files_test";
	std::filesystem::create_directories(folder);
	const std::filesystem::path path = folder / "table.csv";
	{
		// Binary mode writes the "\r\n" unchanged on every platform, and the inner block closes
		// the file before it is parsed.
		std::ofstream file(path, std::ios::binary);
		// The literal is split because a hex escape takes every hex digit that follows, so "\xBF1"
		// would be read as one escape.
		file << "\xEF\xBB\xBF"
		        "1;2\r\n3;4\r\n";
	}
	const std::unique_ptr<CSVFile> table = CSVParser::ParseCSVFile(path);
	ASSERT_NE(table, nullptr);
	EXPECT_EQ(Cells(*table), (std::vector<std::vector<std::string>>{{"1", "2"}, {"3", "4"}}));
	EXPECT_EQ(CSVParser::ParseCSVFile(folder / "missing.csv"), nullptr);
	// A path that exists but is not a regular file gives null like a missing one, without an
	// exception.
	EXPECT_EQ(CSVParser::ParseCSVFile(folder), nullptr) << "a folder is no file";
	std::filesystem::remove_all(folder);
}
