/*
 * Checks UTF-8 decoding and encoding against hand-written bytes, covering lengths of one to four
 * bytes as well as malformed input.
 */
#include "engine/input/Utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {
// The literal before "A" is split in two because a hex escape takes in the hex digits that follow
// it, so A would become part of \x82.
TEST(Utf8, DecodesEveryLengthAndReplacesEachBadSequenceOnce) {
	constexpr char32_t BAD = REPLACEMENT_CHARACTER;
	const struct Case {
		const char* Name;
		// A view carries its length, which lets the embedded zero case keep the bytes after the
		// zero.
		std::string_view Text;
		std::u32string Expected;
	} cases[] = {
	    {"ASCII", "Ab", U"Ab"},
	    {"two bytes", "\xC3\xA9\xC3\x9F", {0xE9, 0xDF}},
	    {"three bytes", "\xE2\x82\xAC\xC5\x93", {0x20AC, 0x153}},
	    {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
	    {"truncated at the end", "a\xC3", {U'a', BAD}},
	    {"truncated before ASCII",
	     "\xE2\x82"
	     "A",
	     {BAD, U'A'}},
	    {"stray continuation", "\xA9x", {BAD, U'x'}},
	    {"overlong slash", "\xC0\xAF", {BAD}},
	    {"surrogate half", "\xED\xA0\x80", {BAD}},
	    {"past the last code point", "\xF4\x90\x80\x80", {BAD}},
	    {"never a lead byte", "\xFF\xFE", {BAD, BAD}},
	    {"embedded zero", std::string_view("a\0b", 3), {U'a', 0, U'b'}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		EXPECT_EQ(DecodeUtf8(c.Text), c.Expected);
	}
}

TEST(Utf8, EncodingGivesBackTheBytesDecodingRead) {
	// Hand-written byte forms of each length; a surrogate half and a value past U+10FFFF become U+FFFD.
	EXPECT_EQ(EncodeUtf8(U"A\u00E9\u20AC\U0001F600"), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
	// The values are given as numbers because a string literal may not name a surrogate or a value
	// past the last code point.
	EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}
} // namespace
} // namespace Engine
