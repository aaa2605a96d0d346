/*
 * Pins the byte layout that Nrbf writes and the streams it refuses to read. Expected streams are
 * put together by hand from the shared header, small byte lists and name texts, then compared with
 * the result of Write and fed to TryRead. The refusal tests start from a valid stream and damage
 * one spot by index, so their offsets hold only while the header stays 17 bytes long and the class
 * name stays the same.
 */
#include "engine/serialization/Base64.h"
#include "engine/serialization/Nrbf.h"

#include "engine/testing/Bytes.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Base64;
using Engine::Decimal;
using Engine::Nrbf;
using Engine::NrbfEnum;
using Engine::NrbfValue;

namespace {
using Engine::Testing::Bytes;
using Engine::Testing::Concat;
using Engine::Testing::TextBytes;

// At 17 bytes, the record after it starts at index 17, its object id at 18 and its first length
// byte at 22. The indexes in the tests below count on this.
const Bytes HEADER = Engine::Testing::NrbfHeader();

// Header, boxed record of the class with one "m_value" member of the primitive type, the value, message end.
Bytes Boxed(const std::string_view className, const uint8_t primitiveType, const Bytes& value) {
	// The class name length goes out as a single byte, which is right only for names under 128
	// bytes; a longer one would need a second seven-bit group. The 0x07 is the length of
	// "m_value".
	return Concat({HEADER,
	               {0x04, 0x01, 0x00, 0x00, 0x00, static_cast<uint8_t>(className.size())},
	               TextBytes(className),
	               {0x01, 0x00, 0x00, 0x00, 0x07},
	               TextBytes("m_value"),
	               {0x00, primitiveType},
	               value,
	               {0x0B}});
}

Decimal ParseDecimal(const char* text) {
	// A text that does not parse makes value() throw, so a typing mistake in a test shows up at
	// once.
	return Decimal::TryParse(text).value();
}

// Also checks on each call that the error text is empty exactly when the read succeeded.
bool Reads(const Bytes& bytes, NrbfValue& value) {
	std::string error;
	const bool read = Nrbf::TryRead(bytes, value, error);
	EXPECT_EQ(read, error.empty());
	return read;
}
} // namespace

TEST(NrbfWrite, MatchesTheStoredKeyAndValueTexts) {
	EXPECT_EQ(Base64::Encode(Nrbf::Write(std::string("AdsConsent"))),
	          "AAEAAAD/////AQAAAAAAAAAGAQAAAApBZHNDb25zZW50Cw==");
	EXPECT_EQ(Base64::Encode(Nrbf::Write(true)),
	          "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=");
}

TEST(NrbfWrite, LaysOutEveryKindAsTheBinaryFormat) {
	// The library record comes first with id 2, and the class record names that id again after its
	// member type. The value -2 follows as FE FF FF FF, low byte first.
	const Bytes enumeration = Concat({HEADER,
	                                  {0x0C, 0x02, 0x00, 0x00, 0x00, 0x05},
	                                  TextBytes("Lib.A"),
	                                  {0x05, 0x01, 0x00, 0x00, 0x00, 0x09},
	                                  TextBytes("N.Outer+E"),
	                                  {0x01, 0x00, 0x00, 0x00, 0x07},
	                                  TextBytes("value__"),
	                                  {0x00, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x0B}});
	// The members go in the order flags, hi, lo, mid. For -1.5 the digits are 15 in lo, and the
	// flags are 0x80010000: the top bit is the sign and the third stored byte, 0x01, is the scale,
	// so 15 / 10 = 1.5.
	const Bytes decimal = Concat(
	    {HEADER,
	     {0x04, 0x01, 0x00, 0x00, 0x00, 0x0E},
	     TextBytes("System.Decimal"),
	     {0x04, 0x00, 0x00, 0x00, 0x05},
	     TextBytes("flags"),
	     {0x02},
	     TextBytes("hi"),
	     {0x02},
	     TextBytes("lo"),
	     {0x03},
	     TextBytes("mid"),
	     {0x00, 0x00, 0x00, 0x00, 0x08, 0x08, 0x08, 0x08},
	     {0x00, 0x00, 0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0B}});
	// The C++ type of each value picks the class written: 1.5f becomes System.Single, while 0.1
	// becomes System.Double.
	const struct Case {
		const char* Name;
		NrbfValue Value;
		Bytes Expected;
	} cases[] = {
	    {"false", false, Boxed("System.Boolean", 1, {0x00})},
	    {"int 7", int32_t{7}, Boxed("System.Int32", 8, {0x07, 0x00, 0x00, 0x00})},
	    {"int -2", int32_t{-2}, Boxed("System.Int32", 8, {0xFE, 0xFF, 0xFF, 0xFF})},
	    {"float 1.5", 1.5f, Boxed("System.Single", 11, {0x00, 0x00, 0xC0, 0x3F})},
	    {"double 0.1", 0.1, Boxed("System.Double", 6, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F})},
	    {"decimal -1.5", ParseDecimal("-1.5"), decimal},
	    {"empty text", std::string(), Concat({HEADER, {0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0B}})},
	    {"enumeration", NrbfEnum{"Lib.A", "N.Outer+E", -2}, enumeration},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		EXPECT_EQ(Nrbf::Write(c.Value), c.Expected);
		NrbfValue read;
		// Reads the hand-made bytes and not the written ones, so a mistake shared by writer and
		// reader cannot hide.
		ASSERT_TRUE(Reads(c.Expected, read));
		EXPECT_EQ(read, c.Value);
	}
}

TEST(NrbfWrite, WritesLongTextLengthsInSevenBitGroups) {
	const std::string text(300, 'x');
	const Bytes bytes = Nrbf::Write(text);
	// 300 = 0b10_0101100: low group 0x2C with the top bit, then 0x02.
	ASSERT_GT(bytes.size(), 24u);
	// Index 22 follows 17 header bytes, one record byte and four id bytes. The low seven bits of
	// 300 are 0x2C, and 0x80 marks that another group follows, giving 0xAC; 300 >> 7 leaves 2.
	EXPECT_EQ(bytes[22], 0xAC);
	EXPECT_EQ(bytes[23], 0x02);
	NrbfValue read;
	ASSERT_TRUE(Reads(bytes, read));
	EXPECT_EQ(std::get<std::string>(read), text);
	// Holds a two-byte and a four-byte UTF-8 sequence, so the text has more bytes than characters,
	// and a length counted in characters would cut it short.
	const std::string unicode = "h\xC3\xA9llo \xF0\x9F\x98\x80";
	ASSERT_TRUE(Reads(Nrbf::Write(unicode), read));
	EXPECT_EQ(std::get<std::string>(read), unicode);
}

TEST(NrbfRead, KeepsTheExactBitsOfFloatingValues) {
	NrbfValue read;
	ASSERT_TRUE(Reads(Nrbf::Write(-0.0), read));
	// -0.0 == 0.0 is true, so only the sign bit shows whether the minus survived.
	EXPECT_TRUE(std::signbit(std::get<double>(read)));
	ASSERT_TRUE(Reads(Nrbf::Write(std::nanf("")), read));
	EXPECT_TRUE(std::isnan(std::get<float>(read)));
}

TEST(NrbfRead, RefusesEveryStreamOutsideTheKnownShapes) {
	// Its 54 bytes are the base for the damaged copies: the class name fills 23 to 34, the member
	// count starts at 35, the member kind is at 47, the primitive type at 48 and the value at 49
	// to 52.
	const Bytes intSeven = Boxed("System.Int32", 8, {0x07, 0x00, 0x00, 0x00});
	Bytes badHeader = intSeven;
	badHeader[9] = 0x02;
	Bytes unknownRecord = intSeven;
	unknownRecord[17] = 0x07;
	Bytes wrongObjectId = intSeven;
	wrongObjectId[18] = 0x02;
	Bytes memberCount = intSeven;
	memberCount[35] = 0x02;
	Bytes noEnd = intSeven;
	noEnd.pop_back();
	noEnd.push_back(0x0A);
	Bytes trailing = intSeven;
	trailing.push_back(0x00);
	Bytes memberKind = intSeven;
	// Seven from the end is index 47, ahead of the type byte, four value bytes and the end byte.
	memberKind[memberKind.size() - 7] = 0x01;
	// The overlong lengths carry a correct count in too many groups: 8A 00 is 10, and ten letters
	// follow, so only the encoding itself can be the reason for refusal.
	const struct Case {
		const char* Name;
		Bytes Stream;
	} cases[] = {
	    {"empty", {}},
	    {"header version", badHeader},
	    {"unknown record", unknownRecord},
	    {"object id", wrongObjectId},
	    {"member count", memberCount},
	    {"member kind", memberKind},
	    {"no message end", noEnd},
	    {"trailing garbage", trailing},
	    {"unknown class", Boxed("System.Int64", 8, {0x07, 0x00, 0x00, 0x00})},
	    {"class and type disagree", Boxed("System.Int32", 11, {0x07, 0x00, 0x00, 0x00})},
	    {"member name", Concat({HEADER,
	                            {0x04, 0x01, 0x00, 0x00, 0x00, 0x0C},
	                            TextBytes("System.Int32"),
	                            {0x01, 0x00, 0x00, 0x00, 0x07},
	                            TextBytes("m_other"),
	                            {0x00, 0x08, 0x07, 0x00, 0x00, 0x00, 0x0B}})},
	    {"boolean byte 2", Boxed("System.Boolean", 1, {0x02})},
	    {"length past the end", Concat({HEADER, {0x06, 0x01, 0x00, 0x00, 0x00, 0x7F, 0x41, 0x0B}})},
	    {"length of six groups",
	     Concat({HEADER, {0x06, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x0B}})},
	    {"overlong length",
	     Concat({HEADER, {0x06, 0x01, 0x00, 0x00, 0x00, 0x8A, 0x00}, TextBytes("abcdefghij"), {0x0B}})},
	    {"overlong zero length", Concat({HEADER, {0x06, 0x01, 0x00, 0x00, 0x00, 0x80, 0x00, 0x0B}})},
	    {"length above 2^31", Concat({HEADER, {0x06, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x0B}})},
	    {"invalid UTF-8", Concat({HEADER, {0x06, 0x01, 0x00, 0x00, 0x00, 0x02, 0xC3, 0x28, 0x0B}})},
	    {"enumeration without class", Concat({HEADER, {0x0C, 0x02, 0x00, 0x00, 0x00, 0x01, 0x41, 0x0B}})},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Starts from a value that none of the streams holds, so a partial write would be noticed.
		NrbfValue read = int32_t{99};
		std::string error;
		EXPECT_FALSE(Nrbf::TryRead(c.Stream, read, error));
		EXPECT_FALSE(error.empty());
		EXPECT_EQ(read, NrbfValue(int32_t{99})) << "a failed read leaves the value alone";
	}
	// Every cut of a valid stream is a truncated one.
	const Bytes decimal = Nrbf::Write(ParseDecimal("3.25"));
	// Stops one byte short of the full size, so the last cut lacks only the message end byte.
	for (size_t length = 0; length < decimal.size(); ++length) {
		NrbfValue read;
		std::string error;
		EXPECT_FALSE(Nrbf::TryRead(std::span(decimal).first(length), read, error)) << "length " << length;
	}
}

TEST(NrbfRead, RefusesADecimalWithAnInvalidScale) {
	Bytes decimal = Nrbf::Write(ParseDecimal("1.5"));
	// The scale byte is followed by the sign byte, twelve bytes of hi, lo and mid, and the end
	// byte, which puts it 15 from the end. The highest scale a decimal allows is 28.
	decimal[decimal.size() - 15] = 0x1D; // scale 29
	NrbfValue read;
	std::string error;
	EXPECT_FALSE(Nrbf::TryRead(decimal, read, error));
}
