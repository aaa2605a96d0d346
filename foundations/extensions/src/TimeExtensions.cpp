/*
 * Measures seconds since 1 January 1970 on the local wall clock and converts second counts to and
 * from countdown texts. The since and until functions read the time through Now, so a clock fixed
 * for a test, or the test offset, reaches them as well.
 */
#include "foundations/extensions/TimeExtensions.h"

#include "InvariantNumbers.h"

#include "engine/app/LocalClock.h"

#include <array>
#include <atomic>
#include <ctime>
#include <vector>

namespace TimeExtensions {
namespace {
const DateTime UNIX_EPOCH = DateTime(std::chrono::local_days(std::chrono::year(1970) / 1 / 1));

int TruncateToInt(const double value) {
	// NaN is the one value unequal to itself. It must go first, as it passes both range checks and
	// converting it to int is undefined.
	if (!(value == value)) {
		return 0;
	}
	if (value >= 2147483647.0) {
		return INT32_MAX;
	}
	return value <= -2147483648.0 ? INT32_MIN : static_cast<int>(value);
}

// At least two digits, like the numeric format "00".
std::string TwoDigits(const int value) {
	// Widened to 64 bits so that the lowest int can be negated. The sign is added after padding,
	// so -5 becomes "-05".
	std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
	if (digits.size() < 2) {
		digits.insert(digits.begin(), '0');
	}
	return value < 0 ? "-" + digits : digits;
}
} // namespace

namespace {
std::atomic<int64_t> s_NowOffsetTicks = 0;
} // namespace

void SetNowOffsetForTests(const Ticks offset) {
	s_NowOffsetTicks = offset.count();
}

DateTime Now() {
	// A time fixed on the engine's local clock wins, so every reader of the date sees the same day in a test.
	if (const std::optional<Engine::LocalClock::DateTime> fixed = Engine::LocalClock::FixedForTests()) {
		return UNIX_EPOCH + std::chrono::duration_cast<Ticks>(fixed->time_since_epoch()) +
		       Ticks(s_NowOffsetTicks.load());
	}
	const std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
	const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
	std::tm local{};
	localtime_r(&seconds, &local);
	const Ticks sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch());
	// The system clock counts in UTC; tm_gmtoff adds the zone's current distance from it, daylight
	// saving included.
	return UNIX_EPOCH + sinceEpoch + std::chrono::seconds(local.tm_gmtoff) + Ticks(s_NowOffsetTicks.load());
}

double ToTimestamp(const DateTime value) {
	// A tick is 100 nanoseconds: 15,000,000 ticks are 1500 milliseconds, or 1.5 seconds.
	return static_cast<double>((value - UNIX_EPOCH).count()) * 0.0001 / 1000.0;
}

double ToDayTimestamp(const DateTime value) {
	// Rounding down, not toward zero, keeps times before 1970 on their own day: 23:00 on 31
	// December 1969 gives -86400, not 0.
	return ToTimestamp(std::chrono::floor<std::chrono::days>(value));
}

double SecondsSinceTimestamp(const double timeStamp) {
	return ToTimestamp(Now()) - timeStamp;
}

double SecondsUntilTimestamp(const double timeStamp) {
	return timeStamp - ToTimestamp(Now());
}

int SecondsSinceTimestamp(const int timeStamp) {
	// The cast selects the double overload; with an int this function would call itself without
	// end.
	return TruncateToInt(SecondsSinceTimestamp(static_cast<double>(timeStamp)));
}

int SecondsUntilTimestamp(const int timeStamp) {
	return TruncateToInt(SecondsUntilTimestamp(static_cast<double>(timeStamp)));
}

double SecondsSince(const DateTime value) {
	return SecondsSinceTimestamp(ToTimestamp(value));
}

double SecondsUntil(const DateTime value) {
	return SecondsUntilTimestamp(ToTimestamp(value));
}

std::string ToCountdownString(int seconds, const bool hasHours) {
	std::string text;
	if (hasHours) {
		text = TwoDigits(seconds / 3600) + ":";
		// Without hours this step is skipped and the minutes run past 59: 3725 gives "62:05"
		// instead of "01:02:05".
		seconds %= 3600;
	}
	return text + TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string ToTimeLeftString(const int seconds) {
	// The limit itself stays in the smaller unit, so 3600 gives "60min". Division drops the rest:
	// 7300 gives "2h".
	if (seconds > 3600) {
		return std::to_string(seconds / 3600) + "h";
	}
	if (seconds > 60) {
		return std::to_string(seconds / 60) + "min";
	}
	return std::to_string(seconds) + "s";
}

int FromCountdownString(const std::string_view countdown) {
	const std::vector<std::string_view> pieces = Tarvo::Core::SplitAt(countdown, ':');
	constexpr std::array<uint32_t, 4> WEIGHTS = {1, 60, 3600, 86400};
	uint32_t total = 0;
	for (size_t fromLast = 0; fromLast < pieces.size(); ++fromLast) {
		// Pieces beyond the four weights are still parsed, so a bad one raises, but their value is
		// ignored.
		const int value = Tarvo::Core::ParseInvariantInt(pieces[pieces.size() - 1 - fromLast]);
		if (fromLast < WEIGHTS.size()) {
			total += static_cast<uint32_t>(value) * WEIGHTS[fromLast];
		}
	}
	return static_cast<int>(total);
}
} // namespace TimeExtensions
