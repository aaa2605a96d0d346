/*
 * Checks Base64 encoding and decoding against fixed pairs, and decoding alone against malformed
 * text, which has to give an empty optional, not partial bytes.
 */
#include "engine/serialization/Base64.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Base64;

namespace {
std::vector<uint8_t> Bytes(const std::string_view text) {
	return {text.begin(), text.end()};
}
} // namespace

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
	// Test vectors of RFC 4648, section 10.
	const struct Case {
		const char* Plain;
		const char* Encoded;
	} cases[] = {
	    {"", ""},
	    {"f", "Zg=="},
	    {"fo", "Zm8="},
	    {"foo", "Zm9v"},
	    {"foob", "Zm9vYg=="},
	    {"fooba", "Zm9vYmE="},
	    {"foobar", "Zm9vYmFy"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Plain);
		EXPECT_EQ(Base64::Encode(Bytes(c.Plain)), c.Encoded);
		const std::optional<std::vector<uint8_t>> decoded = Base64::Decode(c.Encoded);
		ASSERT_TRUE(decoded.has_value());
		EXPECT_EQ(*decoded, Bytes(c.Plain));
	}
}

TEST(Base64, UsesPlusAndSlashForTheHighValues) {
	// The 24 bits split into the six-bit values 62, 63, 62, 63, which are the last two characters
	// of the alphabet.
	const std::vector<uint8_t> bytes = {0xFB, 0xFF, 0xBF};
	EXPECT_EQ(Base64::Encode(bytes), "+/+/");
	EXPECT_EQ(Base64::Decode("+/+/"), bytes);
}

TEST(Base64, RefusesTextThatIsNotWholePaddedGroups) {
	// The last four texts have valid length and padding, but their final character carries
	// non-zero bits that no byte uses: the B in "AB==" is 000001, and its low four bits must be
	// zero.
	for (const char* text : {"Zg=", "Z", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Z===", "Zm 9v", "Zm9v\n", "#NULL#",
	                         "AB==", "Zh==", "Zm9=", "Zm9vYh=="}) {
		SCOPED_TRACE(text);
		EXPECT_FALSE(Base64::Decode(text).has_value());
	}
}
