/*
 * Pins down the decimal type through its text form, its raw parts, its arithmetic and its
 * comparisons. Most cases are tables of literals that go through Parse, and results are compared
 * as written text, because equality ignores scale and would not notice a lost trailing zero. The
 * limits that recur are a 96-bit integer, whose largest value is 79228162514264337593543950335,
 * and a scale of at most 28 decimals.
 */
#include "engine/serialization/Decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Engine::Decimal;

namespace {
// A text that does not parse is recorded as a failure without stopping the test, and the default
// value stands in so that the remaining cases still run.
Decimal Parse(const char* text) {
	const std::optional<Decimal> value = Decimal::TryParse(text);
	if (!value) {
		ADD_FAILURE() << "cannot parse " << text;
		return Decimal{};
	}
	return *value;
}
} // namespace

// On a tie the even neighbour wins: 0.5 units of the 28th decimal become 0, 1.5 become 2, while
// 0.51 is past the tie and becomes 1. In the last row, rounding to 28 decimals would give the
// integer 79228162514264337593543950336, which is 2^96 and one too large, so one more decimal is
// given up.
TEST(DecimalText, ParsesAndWritesBackEveryKeptDigit) {
	const struct Case {
		const char* Text;
		const char* Written;
	} cases[] = {
	    {"0", "0"},
	    {"1.50", "1.50"},
	    {"-12.5", "-12.5"},
	    {"  +7 ", "7"},
	    {"1,234.5", "1234.5"},
	    {".5", "0.5"},
	    {"5.", "5"},
	    {"-0.0", "0.0"},
	    {"79228162514264337593543950335", "79228162514264337593543950335"},
	    {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
	    // Digits past 28 decimals round half to even.
	    {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
	    {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
	    {"0.000000000000000000000000000051", "0.0000000000000000000000000001"},
	    {"7.9228162514264337593543950335", "7.9228162514264337593543950335"},
	    {"7.92281625142643375935439503355", "7.922816251426433759354395034"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Text);
		EXPECT_EQ(Parse(c.Text).ToString(), c.Written);
	}
}

TEST(DecimalText, RefusesMalformedOrOversizedText) {
	// Grouping commas are refused before the first digit and after the point, and an exponent is
	// not accepted. The long number is exactly 2^96, the first integer that does not fit.
	for (const char* text : {"", " ", "-", "1e5", "1.2.3", "abc", "1-", ",5", "1.5,0", "79228162514264337593543950336",
	                         "--1", "0x10", "1 2"}) {
		SCOPED_TRACE(text);
		EXPECT_FALSE(Decimal::TryParse(text).has_value());
	}
}

TEST(DecimalParts, GiveSignScaleAndTheThreeWordsOfTheInteger) {
	const struct Case {
		const char* Text;
		// Bit 31 holds the sign and the scale starts at bit 16, so -1.5 is the integer 15 with
		// flags 0x80010000, and 0x1C is scale 28.
		uint32_t Flags;
		uint32_t Hi;
		uint32_t Lo;
		uint32_t Mid;
	} cases[] = {
	    {"1.5", 0x00010000u, 0, 15, 0},
	    {"-1.5", 0x80010000u, 0, 15, 0},
	    {"4294967296", 0, 0, 0, 1},
	    {"18446744073709551616", 0, 1, 0, 0},
	    {"79228162514264337593543950335", 0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu},
	    {"0.0000000000000000000000000001", 0x001C0000u, 0, 1, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Text);
		const Decimal value = Parse(c.Text);
		EXPECT_EQ(static_cast<uint32_t>(value.Flags()), c.Flags);
		EXPECT_EQ(static_cast<uint32_t>(value.Hi()), c.Hi);
		EXPECT_EQ(static_cast<uint32_t>(value.Lo()), c.Lo);
		EXPECT_EQ(static_cast<uint32_t>(value.Mid()), c.Mid);
		// The order is flags, high, low, middle, not the words in rising order; swapping the last
		// two would turn 4294967296 into 1.
		const std::optional<Decimal> rebuilt = Decimal::FromParts(value.Flags(), value.Hi(), value.Lo(), value.Mid());
		ASSERT_TRUE(rebuilt.has_value());
		EXPECT_EQ(rebuilt->ToString(), c.Text);
	}
	EXPECT_FALSE(Decimal::FromParts(0x001D0000, 0, 1, 0).has_value()) << "scale 29";
	EXPECT_FALSE(Decimal::FromParts(0x00000001, 0, 1, 0).has_value()) << "bits outside sign and scale";
}

TEST(DecimalArithmetic, AddsMultipliesAndDividesLikeTheDecimalType) {
	const struct Case {
		const char* A;
		char Operation;
		const char* B;
		const char* Result;
	} cases[] = {
	    {"0.1", '+', "0.2", "0.3"},
	    {"1.50", '+', "1", "2.50"},
	    {"1", '-', "1.00", "0.00"},
	    {"-2.5", '+', "1", "-1.5"},
	    {"1.1", '*', "1.1", "1.21"},
	    {"-3", '*', "0.5", "-1.5"},
	    {"12.5", '/', "100", "0.125"},
	    {"10", '/', "4", "2.5"},
	    {"10", '/', "2.5", "4"},
	    {"1.00", '/', "1", "1.00"},
	    {"1", '/', "3", "0.3333333333333333333333333333"},
	    {"2", '/', "3", "0.6666666666666666666666666667"},
	    {"-1", '/', "8", "-0.125"},
	    {"0.00000000000001", '*', "0.00000000000001", "0.0000000000000000000000000001"},
	    // Products past 28 decimals round half to even.
	    {"0.00000000000005", '*', "0.000000000000003", "0.0000000000000000000000000002"},
	    {"0.00000000000005", '*', "0.000000000000005", "0.0000000000000000000000000002"},
	    {"0.0000000000001", '*', "0.0000000000000001", "0.0000000000000000000000000000"},
	    {"79228162514264337593543950335", '/', "10", "7922816251426433759354395033.5"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.A) + c.Operation + c.B);
		const Decimal a = Parse(c.A);
		const Decimal b = Parse(c.B);
		// Any operation other than the first three characters tested falls through to division.
		const Decimal result = c.Operation == '+'   ? a + b
		                       : c.Operation == '-' ? a - b
		                       : c.Operation == '*' ? a * b
		                                            : a / b;
		EXPECT_EQ(result.ToString(), c.Result);
	}
}

TEST(DecimalArithmetic, RaisesOnOverflowAndOnDivisionByZero) {
	const Decimal largest = Parse("79228162514264337593543950335");
	EXPECT_THROW((void)(largest + Decimal(1)), std::overflow_error);
	EXPECT_THROW((void)(largest * Decimal(2)), std::overflow_error);
	// Dividing by a fraction can overflow too, as this doubles the largest value.
	EXPECT_THROW((void)(largest / Parse("0.5")), std::overflow_error);
	// A divisor of 0.00 counts as zero despite its scale.
	EXPECT_THROW((void)(Decimal(1) / Parse("0.00")), std::domain_error);
}

TEST(DecimalComparison, ComparesValuesWhateverTheirScale) {
	// The two sides hold different integers, 10 at scale 1 and 100 at scale 2, so comparing the
	// raw parts would call them unequal.
	EXPECT_EQ(Parse("1.0"), Parse("1.00"));
	EXPECT_EQ(Parse("-0.0"), Decimal(0));
	EXPECT_LT(Parse("-1"), Parse("0.5"));
	EXPECT_LT(Parse("-2"), Parse("-1.5"));
	EXPECT_GT(Parse("0.30"), Parse("0.299999"));
	EXPECT_EQ(-Parse("2.5"), Parse("-2.5"));
	EXPECT_EQ(Decimal(-42).ToString(), "-42");
}
