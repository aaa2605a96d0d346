/*
 * Checks timestamps against known dates and countdown texts against known second counts. Tests on
 * the running clock allow for the time that passes between readings, while the midnight test fixes
 * the engine's clock, adds an offset and then resets both.
 */
#include "foundations/extensions/TimeExtensions.h"

#include "engine/app/LocalClock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using TimeExtensions::DateTime;

namespace {
// Built without a time zone, so the expected timestamps are the same on machines in different
// zones.
DateTime At(const std::chrono::year_month_day date, const std::chrono::milliseconds timeOfDay = 0ms) {
	return DateTime(std::chrono::local_days(date)) + timeOfDay;
}
} // namespace

TEST(Timestamp, CountsLocalSecondsSince1970) {
	using std::chrono::year;
	EXPECT_EQ(TimeExtensions::ToTimestamp(At(year(1970) / 1 / 1)), 0.0);
	// One day and a half: 86400 + 43200.
	EXPECT_EQ(TimeExtensions::ToTimestamp(At(year(1970) / 1 / 2, 12h)), 129600.0);
	EXPECT_EQ(TimeExtensions::ToTimestamp(At(year(1970) / 1 / 1, 1500ms)), 1.5);
	EXPECT_EQ(TimeExtensions::ToTimestamp(At(year(1969) / 12 / 31)), -86400.0);
	EXPECT_EQ(TimeExtensions::ToTimestamp(At(year(2024) / 3 / 10)), 1710028800.0);
	EXPECT_EQ(TimeExtensions::ToDayTimestamp(At(year(2024) / 3 / 10, 17h + 45min + 12s)), 1710028800.0);
	// An hour before 1970 the day's start lies further back, not at zero, which tells rounding
	// down from cutting.
	EXPECT_EQ(TimeExtensions::ToDayTimestamp(At(year(1969) / 12 / 31, 23h)), -86400.0);
}

TEST(Timestamp, MeasuresFromTheCurrentLocalTime) {
	const double now = TimeExtensions::ToTimestamp(TimeExtensions::Now());
	// The call reads the clock again, so elapsed time adds to the seconds since and takes from the
	// seconds until. That is why the bounds lean in opposite directions.
	const double since = TimeExtensions::SecondsSinceTimestamp(now - 10.0);
	EXPECT_GE(since, 10.0);
	EXPECT_LT(since, 11.0);
	const double until = TimeExtensions::SecondsUntilTimestamp(now + 100.0);
	EXPECT_LE(until, 100.0);
	EXPECT_GT(until, 99.0);
	// Cutting now to a whole second leaves a little under 1000, and the division by ten absorbs a
	// delay of some seconds: 990 to 999 give 99.
	EXPECT_EQ(TimeExtensions::SecondsUntilTimestamp(static_cast<int>(now) + 1000) / 10, 99);
	const int sinceInt = TimeExtensions::SecondsSinceTimestamp(static_cast<int>(now) - 50);
	EXPECT_GE(sinceInt, 50);
	EXPECT_LE(sinceInt, 51);
	EXPECT_GE(TimeExtensions::SecondsSince(TimeExtensions::Now() - 30s), 30.0);
	EXPECT_LE(TimeExtensions::SecondsUntil(TimeExtensions::Now() + 30s), 30.0);
}

TEST(Timestamp, NowFollowsTheEngineClockATestFixed) {
	using std::chrono::year;
	// One second before midnight, so the offset of one second below must move the day's timestamp
	// on by 86400.
	Engine::LocalClock::SetNowForTests(std::chrono::local_days(year(2024) / 3 / 10) + 23h + 59min + 59s);
	EXPECT_EQ(TimeExtensions::ToTimestamp(TimeExtensions::Now()), 1710028800.0 + 86399.0);
	TimeExtensions::SetNowOffsetForTests(1s);
	EXPECT_EQ(TimeExtensions::ToDayTimestamp(TimeExtensions::Now()), 1710028800.0 + 86400.0);
	// The offset and the fixed clock outlive the test body, so both are cleared for the tests that
	// follow.
	TimeExtensions::SetNowOffsetForTests(0s);
	Engine::LocalClock::SetNowForTests(std::nullopt);
}

TEST(CountdownString, WritesTwoDigitFields) {
	// Two digits are a minimum, so 360000 seconds show 100 hours. For -5 the minutes divide to 0
	// and the sign stays with the seconds.
	const struct Case {
		int Seconds;
		bool HasHours;
		const char* Expected;
	} cases[] = {{3725, true, "01:02:05"}, {3725, false, "62:05"},      {5, false, "00:05"},
	             {0, true, "00:00:00"},    {360000, true, "100:00:00"}, {-5, false, "00:-05"}};
	for (const Case& c : cases) {
		EXPECT_EQ(TimeExtensions::ToCountdownString(c.Seconds, c.HasHours), c.Expected) << c.Seconds;
	}
}

TEST(TimeLeftString, ChoosesTheUnitByThreshold) {
	// 3600 and 60 sit on the limits and keep the smaller unit; one second more switches it.
	const struct Case {
		int Seconds;
		const char* Expected;
	} cases[] = {{3601, "1h"}, {7300, "2h"}, {3600, "60min"}, {90, "1min"}, {61, "1min"}, {60, "60s"}, {0, "0s"}};
	for (const Case& c : cases) {
		EXPECT_EQ(TimeExtensions::ToTimeLeftString(c.Seconds), c.Expected) << c.Seconds;
	}
}

TEST(FromCountdownString, WeighsPiecesFromTheLast) {
	// The last piece is always seconds, so "5" needs no colon. In "9:1:00:00:00" the 9 lies beyond
	// days and adds nothing.
	const struct Case {
		const char* Text;
		int Expected;
	} cases[] = {{"01:02:05", 3725}, {"1:00:00:00", 86400}, {"5", 5}, {"9:1:00:00:00", 86400}, {" 2 : 3", 123}};
	for (const Case& c : cases) {
		EXPECT_EQ(TimeExtensions::FromCountdownString(c.Text), c.Expected) << c.Text;
	}
	// Empty text still makes one empty piece, which raises. The last text shows that a leading
	// piece without a weight must be a number too.
	for (const char* text : {"", "1:x", "1::2", "x:1:00:00:00"}) {
		EXPECT_THROW((void)TimeExtensions::FromCountdownString(text), std::invalid_argument) << text;
	}
}
