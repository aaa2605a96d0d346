/*
 * Checks the XML text that XmlObjectSerializer makes from a record, and what it accepts when
 * reading one back. The sample records list their fields in VisitXmlFields, and that one list
 * serves both directions: it sets the element order on writing and the names looked up on reading.
 * Writing is compared with whole documents, reading starts from a record with defaults. The later
 * tests cover damaged input, where the report and the fields left untouched matter as much as the
 * result.
 */
#include "engine/serialization/XmlObjectSerializer.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::XmlFieldVisitor;
using Engine::XmlObjectSerializer;

namespace {
struct BaseRecord : Engine::IXmlSerializable {
	std::string version = "0.0.0";
	int32_t coins = 0;
	double connectionTimestamp = -1;
	bool sounds = true;

	[[nodiscard]] std::string_view XmlTypeName() const override { return "BaseRecord"; }
	// The order of these calls is the order of the elements in the document, and the strings are
	// the element names; changing either changes the stored format.
	void VisitXmlFields(XmlFieldVisitor& visitor) override {
		visitor.Field("version", version);
		visitor.Field("coins", coins);
		visitor.Field("connectionTimestamp", connectionTimestamp);
		visitor.Field("sounds", sounds);
	}
};

struct Data final : BaseRecord {
	std::optional<std::string> note;
	std::vector<bool> Skins;
	bool IsShopFirstAccess = true;

	[[nodiscard]] std::string_view XmlTypeName() const override { return "Data"; }
	void VisitXmlFields(XmlFieldVisitor& visitor) override {
		// Must come first, so that the inherited elements stand before those of the derived
		// record.
		BaseRecord::VisitXmlFields(visitor);
		visitor.Field("note", note);
		visitor.Field("Skins", Skins);
		visitor.Field("IsShopFirstAccess", IsShopFirstAccess);
	}
};

// What a Data with only its defaults gives. The unset note has no element at all, while the empty
// Skins list still gets one.
constexpr const char* DEFAULT_DOCUMENT = R"(<?xml version="1.0" encoding="utf-16"?>
<Data xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <version>0.0.0</version>
  <coins>0</coins>
  <connectionTimestamp>-1</connectionTimestamp>
  <sounds>true</sounds>
  <Skins />
  <IsShopFirstAccess>true</IsShopFirstAccess>
</Data>)";

Data Read(const std::string& text) {
	Data data;
	std::string error;
	// An EXPECT, since the ASSERT macros work only in functions returning void. After a failure
	// the caller still gets the record and goes on.
	EXPECT_TRUE(XmlObjectSerializer::TryDeserialize(text, data, error)) << error;
	return data;
}

// Leaves out the two namespace declarations that the writer puts on the root, so these tests also
// show that reading does not need them.
std::string WithBody(const std::string& body) {
	return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Data>" + body + "</Data>";
}
} // namespace

TEST(XmlObjectSerializer, WritesTheRecordLayoutOfTheMostDerivedClass) {
	Data data;
	// Serializing through the base reference must still reach the overrides of Data, for the root
	// name as well as for the fields.
	BaseRecord& asBase = data;
	EXPECT_EQ(XmlObjectSerializer::Serialize(asBase), DEFAULT_DOCUMENT);
}

TEST(XmlObjectSerializer, WritesValuesInSchemaFormsAndEscapesText) {
	Data data;
	data.version = "a<b & c>d";
	data.coins = -25;
	data.connectionTimestamp = 1718409600.5;
	// Set but empty, which is written as an empty element; an unset note would leave no element.
	data.note = "";
	data.Skins = {true, false};
	EXPECT_EQ(XmlObjectSerializer::Serialize(data), R"(<?xml version="1.0" encoding="utf-16"?>
<Data xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <version>a&lt;b &amp; c&gt;d</version>
  <coins>-25</coins>
  <connectionTimestamp>1718409600.5</connectionTimestamp>
  <sounds>true</sounds>
  <note />
  <Skins>
    <boolean>true</boolean>
    <boolean>false</boolean>
  </Skins>
  <IsShopFirstAccess>true</IsShopFirstAccess>
</Data>)");
}

TEST(XmlObjectSerializer, WritesSpecialAndShortestDoubles) {
	// The table brackets the switch to exponent form: 123456789012345 and 0.0001 are still written
	// plainly, 1E+15 and 1E-05 are not. The largest double and the smallest one above zero are
	// there to show that the shortest text still reads back to the same value.
	const struct Case {
		double Value;
		const char* Text;
	} cases[] = {
	    {0.1, "0.1"},
	    {-1, "-1"},
	    {1728000000, "1728000000"},
	    {1718409600.5, "1718409600.5"},
	    {100000, "100000"},
	    {0.0001, "0.0001"},
	    {-0.00012, "-0.00012"},
	    {123456789012345, "123456789012345"},
	    {1e15, "1E+15"},
	    {1e-05, "1E-05"},
	    {1.5e-07, "1.5E-07"},
	    {-2.5e20, "-2.5E+20"},
	    {1e21, "1E+21"},
	    {1.7976931348623157e308, "1.7976931348623157E+308"},
	    {5e-324, "5E-324"},
	    {INFINITY, "INF"},
	    {-INFINITY, "-INF"},
	    {std::nan(""), "NaN"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Text);
		Data data;
		data.connectionTimestamp = c.Value;
		const std::string text = XmlObjectSerializer::Serialize(data);
		// The search includes both tags, since a bare "0.1" would also be found inside "0.12".
		EXPECT_NE(text.find(std::string("<connectionTimestamp>") + c.Text + "</connectionTimestamp>"),
		          std::string::npos)
		    << text;
		const Data read = Read(text);
		// NaN is not equal to itself, so it needs its own check.
		if (std::isnan(c.Value)) {
			EXPECT_TRUE(std::isnan(read.connectionTimestamp));
		} else {
			EXPECT_EQ(read.connectionTimestamp, c.Value);
		}
	}
}

TEST(XmlObjectSerializer, ReadsBackWhatItWrote) {
	Data data;
	data.version = "1.2.3";
	// The largest int32_t, so a reader with a narrower range would fail here.
	data.coins = 2147483647;
	data.sounds = false;
	data.note = "x";
	data.Skins = {true, false, true};
	data.IsShopFirstAccess = false;
	const Data read = Read(XmlObjectSerializer::Serialize(data));
	EXPECT_EQ(read.version, "1.2.3");
	EXPECT_EQ(read.coins, 2147483647);
	EXPECT_FALSE(read.sounds);
	EXPECT_EQ(read.note, "x");
	EXPECT_EQ(read.Skins, (std::vector<bool>{true, false, true}));
	EXPECT_FALSE(read.IsShopFirstAccess);
}

TEST(XmlObjectSerializer, TextsOfWhiteSpaceAndCarriageReturnsComeBackUnchanged) {
	// An XML parser turns a plain carriage return, alone or before a line feed, into a line feed,
	// and may drop text made only of white space. Each text goes through both a plain and an
	// optional string field.
	for (const std::string text : {" ", "\t\n ", "  two  ", "a\r\nb\r", "\r", "\n"}) {
		SCOPED_TRACE(testing::PrintToString(text));
		Data data;
		data.version = text;
		data.note = text;
		const Data read = Read(XmlObjectSerializer::Serialize(data));
		EXPECT_EQ(read.version, text);
		EXPECT_EQ(read.note, text);
	}
	Data data;
	data.version = "a\rb";
	// Written as a character reference, the carriage return escapes the line-end conversion on
	// reading.
	EXPECT_NE(XmlObjectSerializer::Serialize(data).find("<version>a&#xD;b</version>"), std::string::npos);
}

TEST(XmlObjectSerializer, RefusesToStoreATextXmlCannotHold) {
	// The explicit length 8 keeps the zero byte and "here" in the string; without it the
	// constructor would stop at the zero after "cut".
	for (const std::string& text : {std::string("cut\0here", 8), std::string("\x01"), std::string("bell\x07")}) {
		SCOPED_TRACE(testing::PrintToString(text));
		Data data;
		data.note = text;
		EXPECT_THROW((void)XmlObjectSerializer::Serialize(data), std::invalid_argument);
	}
	Data data;
	data.version = std::string("a\0b", 3);
	// Caught by hand because the message is checked too: it has to name the field and the
	// character.
	try {
		(void)XmlObjectSerializer::Serialize(data);
		ADD_FAILURE() << "no error";
	} catch (const std::invalid_argument& error) {
		EXPECT_STREQ(error.what(), "The text of version holds the character 0x00, which XML cannot hold.");
	}
}

TEST(XmlObjectSerializer, MatchesElementsByNameAndKeepsDefaultsForMissingOnes) {
	const Data read =
	    Read(WithBody("<IsShopFirstAccess> 0 </IsShopFirstAccess><extra>5</extra>"
	                  "<coins attr=\"x\">\n  +12 </coins><sounds>1</sounds><Skins><boolean>0</boolean></Skins>"));
	EXPECT_EQ(read.coins, 12);
	EXPECT_TRUE(read.sounds);
	EXPECT_FALSE(read.IsShopFirstAccess);
	EXPECT_EQ(read.version, "0.0.0");
	EXPECT_EQ(read.connectionTimestamp, -1);
	EXPECT_FALSE(read.note.has_value());
	EXPECT_EQ(read.Skins, std::vector<bool>{false});
}

TEST(XmlObjectSerializer, RefusesDamagedDocuments) {
	// 2147483648 is one above the int32_t range. The last four doubles are forms that strtod would
	// take, but the accepted spellings are INF, -INF and NaN.
	const struct Case {
		const char* Name;
		std::string Text;
	} cases[] = {
	    {"empty", ""},
	    {"not XML", "SAVE"},
	    {"unclosed", "<Data><coins>1</coins>"},
	    {"another record", "<Other><coins>1</coins></Other>"},
	    {"letters in a number", WithBody("<coins>12a</coins>")},
	    {"number too large", WithBody("<coins>2147483648</coins>")},
	    {"empty number", WithBody("<coins></coins>")},
	    {"bool word", WithBody("<sounds>yes</sounds>")},
	    {"list entry", WithBody("<Skins><boolean>maybe</boolean></Skins>")},
	    {"double", WithBody("<connectionTimestamp>1,5</connectionTimestamp>")},
	    {"lower-case inf", WithBody("<connectionTimestamp>inf</connectionTimestamp>")},
	    {"lower-case nan", WithBody("<connectionTimestamp>nan</connectionTimestamp>")},
	    {"infinity", WithBody("<connectionTimestamp>-infinity</connectionTimestamp>")},
	    {"hexadecimal double", WithBody("<connectionTimestamp>0x1p3</connectionTimestamp>")},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Data data;
		std::string error;
		EXPECT_FALSE(XmlObjectSerializer::TryDeserialize(c.Text, data, error));
		EXPECT_FALSE(error.empty());
	}
}

TEST(XmlObjectSerializer, ReadsEveryFieldThatParsesAndNamesTheOthers) {
	Data data;
	// Set beforehand to tell a list left alone from one that was emptied or partly filled.
	data.Skins = {true};
	const Engine::XmlReadReport report = XmlObjectSerializer::Read(
	    WithBody("<coins>7x</coins><sounds>false</sounds><Skins><boolean>false</boolean><boolean>maybe</boolean>"
	             "</Skins><connectionTimestamp>nope</connectionTimestamp><version>2.0</version>"),
	    data);
	EXPECT_EQ(report.Result, Engine::XmlReadReport::Outcome::BadValues);
	// Follows the order of the fields in the record and not that of the document, where Skins
	// comes before connectionTimestamp. The error text describes the first of them.
	EXPECT_EQ(report.BadFields, (std::vector<std::string>{"coins", "connectionTimestamp", "Skins"}));
	EXPECT_EQ(report.Error, "The element coins holds a value that does not parse.");
	EXPECT_EQ(data.coins, 0);
	EXPECT_EQ(data.connectionTimestamp, -1);
	// The first entry, false, parses, but one bad entry rejects the whole list, so the old content
	// stays.
	EXPECT_EQ(data.Skins, std::vector<bool>{true});
	EXPECT_FALSE(data.sounds);
	EXPECT_EQ(data.version, "2.0");
}

TEST(XmlObjectSerializer, RefusesADocumentTypeWithoutApplyingIt) {
	// The entity would expand to 99, a valid number for coins, so the refusal has to come from the
	// declaration itself. Even version, which uses no entity, stays at its default.
	const std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE Data [<!ENTITY big \"99\">]>\n"
	                         "<Data><coins>&big;</coins><version>v</version></Data>";
	Data data;
	const Engine::XmlReadReport report = XmlObjectSerializer::Read(text, data);
	EXPECT_EQ(report.Result, Engine::XmlReadReport::Outcome::NotADocument);
	EXPECT_EQ(report.Error, "The XML document declares a document type.");
	EXPECT_EQ(data.coins, 0);
	EXPECT_EQ(data.version, "0.0.0");
}

namespace {
// A record with nothing but a list of integers, to test the int entries apart from the boolean
// ones.
struct IdRecord final : Engine::IXmlSerializable {
	std::vector<int32_t> Ids;
	[[nodiscard]] std::string_view XmlTypeName() const override { return "IdRecord"; }
	void VisitXmlFields(XmlFieldVisitor& visitor) override { visitor.Field("Ids", Ids); }
};
} // namespace

TEST(XmlObjectSerializer, WritesAndReadsAListOfIntegersOneIntChildPerEntry) {
	IdRecord written;
	written.Ids = {3, -7, 2147483647};
	const std::string text = XmlObjectSerializer::Serialize(written);
	EXPECT_EQ(text, R"(<?xml version="1.0" encoding="utf-16"?>
<IdRecord xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <Ids>
    <int>3</int>
    <int>-7</int>
    <int>2147483647</int>
  </Ids>
</IdRecord>)");
	IdRecord read;
	// Entries already in the list are kept and those read are appended: 1 stays in front of 3, -7
	// and 2147483647.
	read.Ids = {1};
	std::string error;
	ASSERT_TRUE(XmlObjectSerializer::TryDeserialize(text, read, error)) << error;
	EXPECT_EQ(read.Ids, (std::vector<int32_t>{1, 3, -7, 2147483647}));

	IdRecord damaged;
	// The second entry is one above the int32_t range. The list stays {5}, so even the valid 4
	// before it is not appended.
	damaged.Ids = {5};
	const Engine::XmlReadReport report =
	    XmlObjectSerializer::Read("<IdRecord><Ids><int>4</int><int>2147483648</int></Ids></IdRecord>", damaged);
	EXPECT_EQ(report.BadFields, std::vector<std::string>{"Ids"});
	EXPECT_EQ(damaged.Ids, std::vector<int32_t>{5});
}
