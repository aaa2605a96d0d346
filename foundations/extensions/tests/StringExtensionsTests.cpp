/*
 * Checks the text helpers against fixed inputs: number and flag parsing, version codes, Base64 and
 * XML storage, byte conversion, code point markers and word spacing. Malformed input is tested
 * beside good input, since some helpers raise, the version reader answers 0, and the marker
 * replacement logs a warning and keeps its text. Log captures confirm both the warnings and their
 * absence.
 */
#include "foundations/extensions/StringExtensions.h"

#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::LogType;
using Engine::Testing::LogCapture;

TEST(StringToNumber, ParsesInvariantTexts) {
	EXPECT_EQ(StringExtensions::ToInt(""), 0);
	EXPECT_EQ(StringExtensions::ToInt(" 42 "), 42);
	EXPECT_EQ(StringExtensions::ToInt("-7"), -7);
	EXPECT_EQ(StringExtensions::ToInt("+3"), 3);
	// Written as a subtraction because 2147483648 does not fit an int, so its negation would have
	// a wider type.
	EXPECT_EQ(StringExtensions::ToInt("-2147483648"), -2147483647 - 1);
	// Each text goes through both readers, with its own expected value where their ranges differ:
	// 1e40 is infinite as a float but finite as a double. Values too small for either become 0.
	const struct Case {
		const char* Text;
		float Float;
		double Double;
	} cases[] = {
	    {"", 0.0f, 0.0},
	    {"50%", 0.5f, 0.5},
	    {"12.5%", 0.125f, 0.125},
	    {"1,234.5", 1234.5f, 1234.5},
	    {"1e3", 1000.0f, 1000.0},
	    {" -2.5\t", -2.5f, -2.5},
	    {"0.1", 0.1f, 0.1},
	    {".5", 0.5f, 0.5},
	    {"1E-2", 0.01f, 0.01},
	    {"1e40", INFINITY, 1e40},
	    {"-1e400", -INFINITY, -INFINITY},
	    {"1e-400", 0.0f, 0.0},
	    {"Infinity", INFINITY, INFINITY},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Text);
		EXPECT_EQ(StringExtensions::ToFloat(c.Text), c.Float);
		EXPECT_EQ(StringExtensions::ToDouble(c.Text), c.Double);
	}
	// NaN is unequal to itself, so it cannot be a row in the table above.
	EXPECT_TRUE(std::isnan(StringExtensions::ToDouble("NaN")));
	EXPECT_EQ(StringExtensions::ToDecimal("12.5%").ToString(), "0.125");
	// The decimal keeps its scale, so the trailing zero survives.
	EXPECT_EQ(StringExtensions::ToDecimal(" 1,234.50 ").ToString(), "1234.50");
	EXPECT_EQ(StringExtensions::ToDecimal("").ToString(), "0");
}

TEST(StringToNumber, RaisesOnMalformedTexts) {
	// Integers take neither a thousands separator nor a fraction, though "1,234.5" is fine for the
	// float readers. A single space is not empty text, so it raises instead of giving 0.
	for (const char* text : {"abc", "1.5", "1,000", "0x10", "1 2", "-", " "}) {
		SCOPED_TRACE(text);
		EXPECT_THROW((void)StringExtensions::ToInt(text), std::invalid_argument);
	}
	// One above the largest int is well formed, so it raises a different type from malformed text.
	EXPECT_THROW((void)StringExtensions::ToInt("2147483648"), std::overflow_error);
	// "%" leaves nothing to parse once the sign is removed, and "50 %x" does not end in "%", so it
	// is parsed whole.
	for (const char* text : {"abc", "%", "1.2.3", "1e", ",5", "5-", "1.5f", "--1", "50 %x"}) {
		SCOPED_TRACE(text);
		EXPECT_THROW((void)StringExtensions::ToFloat(text), std::invalid_argument);
		EXPECT_THROW((void)StringExtensions::ToDouble(text), std::invalid_argument);
		EXPECT_THROW((void)StringExtensions::ToDecimal(text), std::invalid_argument);
	}
	// The decimal reader refuses the exponent form that the float and double readers accept.
	EXPECT_THROW((void)StringExtensions::ToDecimal("1e5"), std::invalid_argument);
	// Each text ends in "%" but has another one earlier, which reaches the check for a single
	// sign. The message is compared to tell this failure from a parser's.
	for (const char* text : {"5%%", "%5%", "1%2%"}) {
		SCOPED_TRACE(text);
		try {
			(void)StringExtensions::ToFloat(text);
			ADD_FAILURE() << "did not raise";
		} catch (const std::invalid_argument& error) {
			EXPECT_STREQ(error.what(), "Unexpected percentage string");
		}
	}
}

TEST(StringToBool, IsFalseOnlyForTheWordFalse) {
	// The text is not trimmed, so "false " with its space counts as true.
	const struct Case {
		const char* Text;
		bool Expected;
	} cases[] = {{"", true},       {"0", true},      {"no", true},     {"true", true},
	             {"false ", true}, {"FALSE", false}, {"false", false}, {"FaLsE", false}};
	for (const Case& c : cases) {
		EXPECT_EQ(StringExtensions::ToBool(c.Text), c.Expected) << '"' << c.Text << '"';
	}
}

TEST(StringToVersionInt, PacksPiecesInHundreds) {
	// "2.10" gives 2 * 100 + 10 = 210, and four pieces start at a weight of 1000000. Spaces around
	// a piece are accepted, while an empty or lettered piece turns the whole result into 0.
	const struct Case {
		const char* Text;
		int Expected;
	} cases[] = {{"1.2.3", 10203}, {"2.10", 210}, {"1.0.0.0", 1000000}, {"7", 7},
	             {"", 0},          {"1.a", 0},    {"1..2", 0},          {" 1. 2", 102}};
	for (const Case& c : cases) {
		EXPECT_EQ(StringExtensions::ToVersionInt(c.Text), c.Expected) << '"' << c.Text << '"';
	}
}

// The exact stored text is compared as well as a round trip, because writer and reader could
// change together and still agree with each other.
TEST(StringBinarise, EncodesAndDecodesStoredValues) {
	EXPECT_EQ(StringExtensions::Binarise(std::string("AdsConsent")),
	          "AAEAAAD/////AQAAAAAAAAAGAQAAAApBZHNDb25zZW50Cw==");
	const Engine::NrbfValue value =
	    StringExtensions::Debinarise("AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=");
	EXPECT_EQ(value, Engine::NrbfValue(true));
	EXPECT_EQ(StringExtensions::Debinarise(StringExtensions::Binarise(2.5)), Engine::NrbfValue(2.5));
	// "#" is not in the Base64 alphabet, so this fails at decoding.
	EXPECT_THROW((void)StringExtensions::Debinarise("#NULL#"), std::invalid_argument);
	// The first text above without its last four characters: it still decodes as Base64, so the
	// error has to come from reading the cut-off value.
	EXPECT_THROW((void)StringExtensions::Debinarise("AAEAAAD/////AQAAAAAAAAAGAQAAAApBZHNDb25zZW50"),
	             std::invalid_argument);
}

namespace {
struct Note final : Engine::IXmlSerializable {
	// The defaults differ from the values set in the test, so "hi" and 3 can only come back
	// through the XML.
	std::string text = "none";
	int32_t count = 1;
	[[nodiscard]] std::string_view XmlTypeName() const override { return "Note"; }
	void VisitXmlFields(Engine::XmlFieldVisitor& visitor) override {
		visitor.Field("text", text);
		visitor.Field("count", count);
	}
};
} // namespace

TEST(StringXml, SerializesAndDeserializesRecords) {
	Note note;
	note.text = "hi";
	note.count = 3;
	const std::string text = StringExtensions::XMLSerialize(note);
	const std::unique_ptr<Note> read = StringExtensions::XMLDeserialize<Note>(text);
	ASSERT_NE(read, nullptr);
	EXPECT_EQ(read->text, "hi");
	EXPECT_EQ(read->count, 3);
	// A document whose root is not the record's type name raises, as empty text does, instead of
	// giving a null pointer.
	EXPECT_THROW((void)StringExtensions::XMLDeserialize<Note>("<Other />"), std::invalid_argument);
	EXPECT_THROW((void)StringExtensions::XMLDeserialize<Note>(""), std::invalid_argument);
}

TEST(StringBytes, AreUtf8BothWays) {
	// The last letter takes two bytes in UTF-8, so four characters become five bytes.
	const std::string text = "caf\xC3\xA9";
	const std::vector<uint8_t> bytes = StringExtensions::ToBytes(text);
	EXPECT_EQ(bytes, (std::vector<uint8_t>{'c', 'a', 'f', 0xC3, 0xA9}));
	EXPECT_EQ(StringExtensions::FromBytes(bytes), text);
}

TEST(StringUtf32, ReplacesFiveDigitCodePoints) {
	const std::string smile = "\xF0\x9F\x98\x80";
	// A marker takes exactly five digits, so "U+1F600A" keeps its "A" as text. Four digits or
	// small hex letters make no marker, and those texts come back unchanged.
	const struct Case {
		const char* Text;
		std::string Expected;
	} cases[] = {
	    {"U+1F600", smile},
	    {"a U+1F600 b", "a " + smile + " b"},
	    {"U+1F600U+1F600", smile + smile},
	    {"U+1F600A", smile + "A"},
	    {"U+1f600", "U+1f600"},
	    {"U+263A", "U+263A"},
	    {"plain", "plain"},
	    {"", ""},
	    {"U+0004B", "K"},
	};
	// Shared by the whole loop, so it also shows that text without a valid marker is not treated
	// as an error.
	LogCapture capture;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Text);
		EXPECT_EQ(StringExtensions::UTF8ToUTF32(c.Text), c.Expected);
	}
	EXPECT_TRUE(capture.Entries().empty());
}

TEST(StringUtf32, LogsAndKeepsTheTextOnABadCodePoint) {
	// In the first text the piece before the marker is itself "U+", so the second "U+" is read as
	// its digits and raises. The second text names a surrogate, which is not a character.
	for (const char* text : {"U+U+1F600", "x U+0D800"}) {
		SCOPED_TRACE(text);
		// A fresh capture for each text keeps the expected count at one entry.
		LogCapture capture;
		EXPECT_EQ(StringExtensions::UTF8ToUTF32(text), text);
		ASSERT_EQ(capture.Entries().size(), 1u);
		const std::string& message = capture.Entries()[0].Message;
		EXPECT_EQ(capture.Entries()[0].Type, LogType::Warning);
		// Only the two ends of the message are fixed; the exception's own text stands between
		// them.
		EXPECT_EQ(message.rfind("[String Extensions] Exception ", 0), 0u) << message;
		EXPECT_TRUE(message.ends_with(" was raised during UTF32ization, returning original string instead")) << message;
	}
}

// In "MyHTTPServer" the H follows a small letter and the S precedes one, so both get a space,
// while "ABC" has no small letter and stays whole. An existing space is not taken into account, so
// "Already Spaced" ends up with two.
TEST(StringSpaces, GoBeforeCapitalsThatStartAWord) {
	// Some literals are split because a hex escape takes in every hex digit after it: the "c" of
	// "cole" would otherwise join \x89.
	const struct Case {
		const char* Text;
		const char* Expected;
	} cases[] = {
	    {"HelloWorld", "Hello World"},
	    {"HTMLParser", "HTML Parser"},
	    {"ABC", "ABC"},
	    {"helloWorldFoo", "hello World Foo"},
	    {"aB", "a B"},
	    {"", ""},
	    {"Already Spaced", "Already  Spaced"},
	    {"MyHTTPServer", "My HTTP Server"},
	    {"\xC3\x89"
	     "cole"
	     "\xC3\x89"
	     "t\xC3\xA9",
	     "\xC3\x89"
	     "cole "
	     "\xC3\x89"
	     "t\xC3\xA9"},
	    {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\x9C\xD0\xB8\xD1\x80", "\xD0\x9F\xD1\x80\xD0\xB8 \xD0\x9C\xD0\xB8\xD1\x80"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Text);
		EXPECT_EQ(StringExtensions::AddSpacesBeforeCapitalLettes(c.Text), c.Expected);
	}
}
