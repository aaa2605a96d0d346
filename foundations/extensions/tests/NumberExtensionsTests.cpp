/*
 * Checks the number helpers against fixed inputs: remapping, powers, shortened large amounts,
 * currency texts, ordinals and Roman numerals. The large-amount tests first generate the suffix
 * table they depend on. One test changes the application's current culture, which the default
 * formatting follows, and puts the invariant one back before it ends.
 */
#include "foundations/extensions/NumberExtensions.h"

#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using Engine::LogType;
using Engine::Testing::LogCapture;
using NumberExtensions::CurrencySymbolPosition;

namespace {
// value() raises on text that is not a decimal, so a mistyped literal fails the test instead of
// being compared.
Engine::Decimal Dec(const char* text) {
	return Engine::Decimal::TryParse(text).value();
}
} // namespace

TEST(Remap, ExtrapolatesInEveryNumberType) {
	EXPECT_EQ(NumberExtensions::Remap(5.0f, 0.0f, 10.0f, 0.0f, 100.0f), 50.0f);
	// Values outside the source range are not clamped: 15 on 0..10 lands at 150 on 0..100.
	EXPECT_EQ(NumberExtensions::Remap(15.0f, 0.0f, 10.0f, 0.0f, 100.0f), 150.0f);
	// -1 is half a range below 0..2, so the result is half of 10 below the target's start: 10 - 5
	// = 5.
	EXPECT_EQ(NumberExtensions::Remap(-1.0, 0.0, 2.0, 10.0, 20.0), 5.0);
	EXPECT_EQ(NumberExtensions::Remap(Dec("2.5"), Dec("0"), Dec("10"), Dec("0"), Dec("1")).ToString(), "0.25");
	const struct Case {
		int Value;
		int Expected;
	} cases[] = {{1, 2}, {3, 8}, {-1, -2}, {2, 5}, {6, 15}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Value);
		// Over 0..4 onto 0..10: 2.5 and -2.5 round to the even integer, 7.5 to 8.
		EXPECT_EQ(NumberExtensions::Remap(c.Value, 0, 4, 0, 10), c.Expected);
	}
}

TEST(Pow, TruncatesTheSinglePrecisionPower) {
	EXPECT_EQ(NumberExtensions::Pow(2, 10), 1024);
	EXPECT_EQ(NumberExtensions::Pow(-3, 3), -27);
	// One half is cut to 0, not rounded.
	EXPECT_EQ(NumberExtensions::Pow(2, -1), 0);
	EXPECT_EQ(NumberExtensions::Pow(100, 5), 2147483647) << "1e10 saturates";
	// The float overload keeps its fraction, unlike the int one.
	EXPECT_EQ(NumberExtensions::Pow(2.0f, 0.5f), 1.41421354f);
}

TEST(HugeMoneySuffixes, RunFromKilosToDt) {
	NumberExtensions::GenerateHugeMoneySuffixes();
	// The second call shows that generating again leaves the table at the same size.
	NumberExtensions::GenerateHugeMoneySuffixes();
	ASSERT_TRUE(NumberExtensions::HugeMoneySuffixesInitialized());
	const std::map<int, std::string>& table = NumberExtensions::HugeMoneySuffixes();
	// Keys run from 3 to 306 in steps of 3, which makes 102: four single letters, then 98 pairs
	// from "aa" at 15 to "dt" at 306.
	EXPECT_EQ(table.size(), 102u);
	const std::pair<int, const char*> expected[] = {{3, "K"},   {6, "M"},   {9, "B"},   {12, "T"},  {15, "aa"},
	                                                {18, "ab"}, {90, "az"}, {93, "ba"}, {306, "dt"}};
	for (const auto& [key, suffix] : expected) {
		EXPECT_EQ(table.at(key), suffix) << key;
	}
}

TEST(HugeMoneyString, CutsTheScaledValueAcrossTheSuffixTable) {
	NumberExtensions::GenerateHugeMoneySuffixes();
	// Digits are cut, not rounded: 1999 with one decimal gives "1.9K". Below 1000 the decimals are
	// dropped, so 999.9 gives "999". 7.77e92 is 777 times 1e90 and still takes "az", while 7.77e93
	// moves on to "ba".
	const struct Case {
		double Value;
		int Decimals;
		const char* Expected;
	} cases[] = {
	    {1234.5, 2, "1.23K"},     {1999, 1, "1.9K"},   {999.9, 2, "999"},
	    {1e15, 1, "1.0aa"},       {0.5, 2, "0"},       {0, 2, "0"},
	    {1150, 2, "1.15K"},       {2.5e9, 2, "2.50B"}, {123456, 2, "123.45K"},
	    {7.77e92, 0, "777az"},    {7.77e93, 0, "7ba"}, {4.2e17, 1, "420.0aa"},
	    {DBL_MAX, 2, "179.76dt"}, {-5, 2, "(5)"},
	};
	// Covers the whole table, so even the largest finite double must be formatted without a
	// warning.
	LogCapture capture;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Expected);
		EXPECT_EQ(NumberExtensions::ToHugeMoneyString(c.Value, c.Decimals), c.Expected);
	}
	EXPECT_TRUE(capture.Entries().empty()) << "only infinity reaches the clamp";
	EXPECT_EQ(NumberExtensions::ToHugeMoneyString(INFINITY), "\xE2\x88\x9E");
	// Repeated on purpose: the count of 2 below shows that the warning is logged on each call and
	// not just the first.
	EXPECT_EQ(NumberExtensions::ToHugeMoneyString(INFINITY), "\xE2\x88\x9E");
	EXPECT_EQ(capture.Count(LogType::Warning,
	                        "[HugeMoney] Arriving at max value. Clamped to 10^306. Expect weird behaviours."),
	          2);
}

TEST(MoneyString, FormatsCurrencyByPatternAndCulture) {
	const Engine::Culture comma = Engine::Culture::Find("fr-FR").value();
	const Engine::Culture english = Engine::Culture::Find("en-US").value();
	// The UTF-8 bytes of the no-break space, which the French culture puts between thousands.
	const std::string nbsp = "\xC2\xA0";
	// Doubles are cut at the last decimal, so 1234.567 ends in .56 and not .57.
	EXPECT_EQ(NumberExtensions::ToMoneyString(1234.567, "$", 2), "$1,234.56");
	EXPECT_EQ(NumberExtensions::ToMoneyString(1234567.0), "$1,234,567");
	EXPECT_EQ(NumberExtensions::ToMoneyString(-1.234, "$", 2), "($1.24)") << "cut toward negative infinity";
	// Cutting the raw product would leave 28 and print $0.28, so this case pins the handling of
	// binary error.
	EXPECT_EQ(NumberExtensions::ToMoneyString(0.29, "$", 2), "$0.29") << "0.29 x 100 is 28.999... in binary";
	// An empty symbol leaves the bare number.
	EXPECT_EQ(NumberExtensions::ToMoneyString(5.0, "", 0, CurrencySymbolPosition::NoSpaceAfter), "5");
	EXPECT_EQ(NumberExtensions::ToMoneyString(12.0, "EUR", 0, CurrencySymbolPosition::NoSpaceAfter), "12EUR");
	EXPECT_EQ(NumberExtensions::ToMoneyString(12.0, "EUR", 0, CurrencySymbolPosition::SpaceBefore), "EUR 12");
	EXPECT_EQ(NumberExtensions::ToMoneyString(1234.0, "EUR", 0, CurrencySymbolPosition::SpaceAfter), "1,234 EUR");
	EXPECT_EQ(NumberExtensions::ToMoneyString(1234.5, "EUR", 2, CurrencySymbolPosition::SpaceAfter, comma),
	          "1" + nbsp + "234,50 EUR");
	// The form of a negative amount comes from the culture: parentheses by default above, a
	// leading minus for the cultures named here. The minus stands before the symbol when the
	// symbol comes first.
	EXPECT_EQ(NumberExtensions::ToMoneyString(-3.5, "EUR", 1, CurrencySymbolPosition::SpaceAfter, comma), "-3,5 EUR");
	EXPECT_EQ(NumberExtensions::ToMoneyString(-1234.5, "$", 1, CurrencySymbolPosition::NoSpaceBefore, english),
	          "-$1,234.5");
	EXPECT_EQ(NumberExtensions::ToMoneyString(-2.0, "R$", 0, CurrencySymbolPosition::SpaceBefore,
	                                          Engine::Culture::Find("pt-BR").value()),
	          "-R$ 2");
}

TEST(MoneyString, FollowsTheDeviceCultureByDefault) {
	ASSERT_TRUE(Engine::Application::TrySetCurrentCulture("de-DE"));
	const std::string german = NumberExtensions::ToMoneyString(1234.5, "EUR", 2, CurrencySymbolPosition::SpaceAfter);
	NumberExtensions::GenerateHugeMoneySuffixes();
	const std::string huge = NumberExtensions::ToHugeMoneyString(1234.5);
	// The culture belongs to the application, not to this test, so de-DE would otherwise stay
	// current for the tests that follow. The German texts are built before this line and compared
	// after it.
	Engine::Application::SetCurrentCulture(Engine::Culture::Invariant());
	EXPECT_EQ(german, "1.234,50 EUR");
	EXPECT_EQ(huge, "1,23K");
	EXPECT_EQ(NumberExtensions::ToMoneyString(1234.5, "EUR", 2, CurrencySymbolPosition::SpaceAfter), "1,234.50 EUR");
}

TEST(MoneyString, RoundsFloatsOnTheirExactValue) {
	// Floats are rounded where doubles are cut, so the overload chosen by the argument type
	// decides the last digit.
	EXPECT_EQ(NumberExtensions::ToMoneyString(0.125f, "$", 2), "$0.13") << "an exact half goes away from zero";
	EXPECT_EQ(NumberExtensions::ToMoneyString(2.675f, "$", 2), "$2.67") << "2.675f is 2.67499995...";
	EXPECT_EQ(NumberExtensions::ToMoneyString(-0.5f), "($1)");
	EXPECT_EQ(NumberExtensions::ToMoneyString(9.999f, "$", 2), "$10.00");
	EXPECT_EQ(NumberExtensions::ToMoneyString(1234567), "$1,234,567");
	// 16777217 is 2^24 + 1, the first whole number a float cannot hold, so it falls to its even
	// neighbour.
	EXPECT_EQ(NumberExtensions::ToMoneyString(16777217), "$16,777,216") << "through single precision";
}

TEST(OrdinalString, PicksTheEnglishSuffix) {
	// 11, 12 and 13 take "th" in spite of their last digit, and so do 111 and 113, while 101 goes
	// back to "st". The negative cases expect "th" even for -1 and -22.
	const struct Case {
		int Value;
		const char* Expected;
	} cases[] = {{0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},
	             {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"}, {22, "22nd"},
	             {101, "101st"}, {111, "111th"}, {113, "113th"}, {-1, "-1th"}, {-22, "-22th"}};
	for (const Case& c : cases) {
		EXPECT_EQ(NumberExtensions::ToOrdinalString(c.Value), c.Expected);
	}
}

TEST(Roman, WritesNumeralsUpTo3999) {
	// 1994 is built from M, CM, XC and IV, which covers the subtractive pairs for hundreds, tens
	// and units.
	EXPECT_EQ(NumberExtensions::ToRoman(1994), "MCMXCIV");
	EXPECT_EQ(NumberExtensions::ToRoman(3999), "MMMCMXCIX");
	EXPECT_EQ(NumberExtensions::ToRoman(4), "IV");
	// Zero gives empty text and does not raise, unlike the values just outside the range below.
	EXPECT_EQ(NumberExtensions::ToRoman(0), "");
	for (const int outside : {4000, -1}) {
		// Caught by hand because EXPECT_THROW checks the type alone, and the message is compared
		// as well.
		try {
			(void)NumberExtensions::ToRoman(outside);
			ADD_FAILURE() << outside << " did not raise";
		} catch (const std::out_of_range& error) {
			EXPECT_STREQ(error.what(), "insert value betwheen 1 and 3999");
		}
	}
}
