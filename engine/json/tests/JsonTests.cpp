/*
 * Tests the Json value through its public interface: parsing, number precision, readers with
 * defaults, writing and independence from the locale. Many tests parse a literal with ParseOrFail
 * and then read it or dump it again, so a failure may come from either direction. The last group
 * switches the process locale and has to put it back.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

namespace {
using Engine::Json;

// EXPECT records the failure with the parser's message but does not stop, so a null value is
// returned and the caller's checks can go on without reading an empty optional.
Json ParseOrFail(const std::string_view text) {
	std::string error;
	const std::optional<Json> value = Json::Parse(text, &error);
	EXPECT_TRUE(value.has_value()) << error;
	return value.value_or(Json());
}

TEST(JsonParse, ReadsEveryKindOfValue) {
	const Json root = ParseOrFail(R"({"name": "Brenk", "speed": 2.5, "level": 12, "on": true, "none": null,
		"list": [1, "two", [3]], "nested": {"x": -4}})");
	ASSERT_TRUE(root.IsObject());
	EXPECT_EQ(root.Size(), 7u);
	EXPECT_EQ(root.GetString("name"), "Brenk");
	EXPECT_FLOAT_EQ(root.GetFloat("speed"), 2.5f);
	EXPECT_EQ(root.GetInt("level"), 12);
	EXPECT_TRUE(root.GetBool("on"));
	// A member that holds null is still found, unlike a missing one, for which Find returns
	// nullptr.
	ASSERT_NE(root.Find("none"), nullptr);
	EXPECT_TRUE(root.Find("none")->IsNull());
	const Json* list = root.Find("list");
	// ASSERT ends the test here, since the lines below dereference the pointer.
	ASSERT_NE(list, nullptr);
	ASSERT_EQ(list->Size(), 3u);
	EXPECT_EQ((*list)[0].AsInt(), 1);
	EXPECT_EQ((*list)[1].AsString(), "two");
	EXPECT_EQ((*list)[2][0].AsInt(), 3);
	EXPECT_EQ(root.Find("nested")->GetInt("x"), -4);
}

TEST(JsonParse, ObjectKeepsInsertionOrderAndRepeatedKeyKeepsFirstPlaceLastValue) {
	const Json root = ParseOrFail(R"({"zeta": 1, "alpha": 2, "mid": 3, "alpha": 4})");
	ASSERT_EQ(root.Items().size(), 3u);
	EXPECT_EQ(root.Items()[0].first, "zeta");
	EXPECT_EQ(root.Items()[1].first, "alpha");
	EXPECT_EQ(root.Items()[2].first, "mid");
	EXPECT_EQ(root.GetInt("alpha"), 4);
	// The full text shows both the kept order and that the repeated key is written once.
	EXPECT_EQ(root.Dump(), R"({"zeta":1,"alpha":4,"mid":3})");
}

// In the comma decimal case the comma separates two elements, and "5." is then refused for having
// no digit after the point. The deep case has far more brackets than MAX_DEPTH and must fail
// through the depth check.
TEST(JsonParse, MalformedTextGivesNoneWithAnErrorAndNeverThrows) {
	const struct Case {
		const char* Name;
		std::string Text;
	} cases[] = {
	    {"empty", ""},
	    {"unterminated object", R"({"a": 1)"},
	    {"unterminated string", R"(["abc)"},
	    {"trailing comma", "[1, 2,]"},
	    {"trailing text", "{} x"},
	    {"single quotes", "{'a': 1}"},
	    {"bare word", "nope"},
	    {"comma decimal", "[1,5.]"},
	    {"invalid UTF-8 in a string", "[\"\xff\xfe\"]"},
	    {"nesting too deep", std::string(10000, '[') + std::string(10000, ']')},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		std::string error;
		std::optional<Json> value;
		EXPECT_NO_THROW(value = Json::Parse(c.Text, &error));
		EXPECT_FALSE(value.has_value());
		EXPECT_FALSE(error.empty());
	}
}

TEST(JsonParse, NestingUpToTheLimitIsAccepted) {
	const std::string text = std::string(Json::MAX_DEPTH, '[') + std::string(Json::MAX_DEPTH, ']');
	EXPECT_TRUE(Json::Parse(text).has_value());
	// One more pair makes 257 levels, the first depth that is refused.
	const std::string deeper = "[" + text + "]";
	EXPECT_FALSE(Json::Parse(deeper).has_value());
}

TEST(JsonNumbers, IntegersStayExactAndReadersGiveDefaultsWhenTheyCannotHold) {
	// 2^53 + 1 has no double; only the exact integer keeps it.
	const Json root = ParseOrFail(
	    R"({"big": 9007199254740993, "whole": 3.0, "half": 2.5, "huge": 1e300, "past32": 4294967296,
		"maxu": 18446744073709551615, "neg": -9223372036854775808})");
	EXPECT_EQ(root.Find("big")->AsInt64(), 9007199254740993);
	// 3.0 is parsed as a floating-point number but is whole, so it can be read as an int and is
	// dumped as 3.
	EXPECT_EQ(root.Find("whole")->AsInt(-1), 3);
	EXPECT_EQ(root.GetInt("half", -1), -1);
	EXPECT_DOUBLE_EQ(root.GetDouble("half"), 2.5);
	EXPECT_FALSE(root.Find("huge")->IsInteger());
	EXPECT_DOUBLE_EQ(root.GetDouble("huge"), 1e300);
	// 4294967296 is 2^32: too large for a 32-bit int, so the default comes back, yet exact as
	// int64 on the next line.
	EXPECT_EQ(root.GetInt("past32", -1), -1);
	EXPECT_EQ(root.Find("past32")->AsInt64(), 4294967296);
	// 2^64 - 1 lies above the int64 range, so only its rounded double is kept and the dump shows
	// an exponent.
	EXPECT_FALSE(root.Find("maxu")->IsInteger());
	EXPECT_DOUBLE_EQ(root.GetDouble("maxu"), 18446744073709551615.0);
	EXPECT_EQ(root.Find("neg")->AsInt64(), std::numeric_limits<std::int64_t>::min());
	EXPECT_EQ(root.Dump(), R"({"big":9007199254740993,"whole":3,"half":2.5,"huge":1e+300,"past32":4294967296,)"
	                       R"("maxu":1.8446744073709552e+19,"neg":-9223372036854775808})");
}

TEST(JsonNumbers, EveryIntegerTypeBuildsAnExactNumber) {
	Json root = Json::MakeArray();
	root.PushBack(std::size_t{7});
	root.PushBack(static_cast<unsigned char>(200));
	root.PushBack(-5LL);
	root.PushBack(std::numeric_limits<std::uint64_t>::max());
	// The integer constructor excludes bool, so true stays a Bool and is not written as 1.
	root.PushBack(true);
	EXPECT_EQ(root.Dump(), "[7,200,-5,1.8446744073709552e+19,true]");
	EXPECT_EQ(root[2].AsInt(), -5);
	EXPECT_FALSE(root[3].IsInteger());
}

TEST(JsonReaders, MissingMemberOrOtherTypeGivesTheDefault) {
	const Json root = ParseOrFail(R"({"text": "5", "number": 5, "flag": false, "list": [1]})");
	// Text is not converted: the string "5" does not count as the number 5.
	EXPECT_EQ(root.GetInt("text", 7), 7);
	EXPECT_EQ(root.GetString("number", "d"), "d");
	EXPECT_EQ(root.GetBool("number", true), true);
	// The stored false must win over the default true, which separates a found member from a
	// missing one.
	EXPECT_EQ(root.GetBool("flag", true), false);
	EXPECT_FLOAT_EQ(root.GetFloat("missing", 1.5f), 1.5f);
	EXPECT_EQ(root.Find("missing"), nullptr);
	// An index on an object gives null; it does not pick a member by position.
	EXPECT_TRUE(root[0].IsNull());
	EXPECT_TRUE(root.Find("list")->Items().empty());
	// Index 1 is one past the end of a list with a single element.
	EXPECT_TRUE((*root.Find("list"))[1].IsNull());
	EXPECT_TRUE(root.Elements().empty());
	const Json scalar(3);
	EXPECT_EQ(scalar.Find("x"), nullptr);
	EXPECT_EQ(scalar.GetInt("x", 9), 9);
	EXPECT_EQ(scalar.Size(), 0u);
}

TEST(JsonDump, WritesCompactAndIndentedTextThatParsesBack) {
	Json root = Json::MakeObject();
	root.Set("name", "Quote \" and \\ and \n");
	// The reference is used only before the next Set on root, which may move the members.
	Json& values = root.Set("values", Json::MakeArray());
	values.PushBack(1);
	values.PushBack(0.25);
	root.Set("empty", Json::MakeObject());
	// Replaces the first member's value, so name stays in front of values and empty.
	root.Set("name", "Set again keeps the place");
	EXPECT_EQ(root.Dump(), R"({"name":"Set again keeps the place","values":[1,0.25],"empty":{}})");
	EXPECT_EQ(root.Dump(2), "{\n"
	                        "  \"name\": \"Set again keeps the place\",\n"
	                        "  \"values\": [\n"
	                        "    1,\n"
	                        "    0.25\n"
	                        "  ],\n"
	                        "  \"empty\": {}\n"
	                        "}");

	const Json escaped("Quote \" and \\ and \n \xc3\xa9");
	EXPECT_EQ(escaped.Dump(), "\"Quote \\\" and \\\\ and \\n \xc3\xa9\"");
	EXPECT_EQ(ParseOrFail(escaped.Dump()), escaped);
	// Comparing values and not text shows that the added whitespace has no effect on reading.
	EXPECT_EQ(ParseOrFail(root.Dump(4)), root);
}

TEST(JsonDump, OutsideValuesThatJsonCannotHoldStillGiveParsableText) {
	Json root = Json::MakeArray();
	root.PushBack(std::numeric_limits<double>::quiet_NaN());
	root.PushBack(std::numeric_limits<double>::infinity());
	root.PushBack(std::string("bad \xff byte"));
	// JSON has no NaN or infinity, so both become null, and the bad byte becomes the three bytes
	// of U+FFFD.
	EXPECT_EQ(root.Dump(), "[null,null,\"bad \xef\xbf\xbd byte\"]");
}

class CommaDecimalLocale : public testing::Test {
protected:
	void SetUp() override {
		// Copied into a string because a later setlocale call may overwrite the text behind the
		// returned pointer.
		m_Previous = std::setlocale(LC_ALL, nullptr);
		// The German locale is tried only when the French one is not installed; with neither, the
		// test is skipped, not failed.
		if (std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr && std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
			GTEST_SKIP() << "no comma-decimal locale installed";
		}
		// Confirms that the comma is in force; otherwise the test could pass without proving
		// anything.
		ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
	}
	// Runs after a skip as well, and keeps the changed locale from leaking into other tests.
	void TearDown() override { std::setlocale(LC_ALL, m_Previous.c_str()); }

private:
	std::string m_Previous;
};

TEST_F(CommaDecimalLocale, NumbersAreReadAndWrittenWithAPoint) {
	const Json root = ParseOrFail(R"({"speed": 0.5, "exp": 1.25e2, "list": [3.75]})");
	EXPECT_DOUBLE_EQ(root.GetDouble("speed"), 0.5);
	EXPECT_DOUBLE_EQ(root.GetDouble("exp"), 125.0);
	// 1.25e2 is the whole number 125, so it is written without a fraction, while the others must
	// show a point and not a comma.
	EXPECT_EQ(root.Dump(), R"({"speed":0.5,"exp":125,"list":[3.75]})");
	EXPECT_EQ(Json(1234.5).Dump(), "1234.5");
}
} // namespace
