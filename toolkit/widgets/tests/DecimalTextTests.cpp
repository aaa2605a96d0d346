/*
 * Checks that floats are rounded on their short decimal form, with zeros kept by the fixed form
 * and dropped by the other.
 */
#include "toolkit/widgets/DecimalText.h"

#include "engine/app/Culture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using Tarvo::Widgets::FormatDecimals;
using Tarvo::Widgets::FormatFixedDecimals;

TEST(FloatDecimalText, RoundsHalfAwayFromZeroOnTheDigitsTheFloatShows) {
	const Engine::Culture invariant = Engine::Culture::Invariant();
	// The fallback only avoids reading an empty result; the separator check at the end still fails
	// if French is missing.
	const Engine::Culture french = Engine::Culture::Find("fr-FR").value_or(invariant);
	const struct Case {
		float Value;
		int Decimals;
		bool Fixed;
		const Engine::Culture* In;
		const char* Text;
	} cases[] = {
	    {0.45f, 1, true, &invariant, "0.5"},   // 0.449999988 as a binary value
	    {0.95f, 1, true, &invariant, "1.0"},   // 0.949999988
	    {2.675f, 2, true, &invariant, "2.68"}, // 2.67499995
	    {-0.45f, 1, true, &invariant, "-0.5"}, {0.25f, 1, false, &invariant, "0.3"},
	    {0.1f, 5, false, &invariant, "0.1"},   {0.45f, 1, true, &french, "0,5"},
	};
	// 0.45f is stored as 0.449999988 but reads as 0.45, so it gives 0.5. Widened to double it has
	// the longer digits and gives 0.4.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Value);
		EXPECT_EQ(c.Fixed ? FormatFixedDecimals(c.Value, c.Decimals, *c.In)
		                  : FormatDecimals(c.Value, c.Decimals, *c.In),
		          c.Text);
	}
	EXPECT_EQ(french.DecimalSeparator, ",");
	EXPECT_EQ(FormatFixedDecimals(static_cast<double>(0.45f), 1, invariant), "0.4")
	    << "a double keeps its binary value";
}
} // namespace
