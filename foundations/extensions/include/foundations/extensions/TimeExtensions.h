#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace TimeExtensions {
/// 100-ns ticks, the resolution of the local clock's date and time.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
/// A date and time of the local clock, with no time zone attached.
using DateTime = std::chrono::local_time<Ticks>;

/// The local clock's current time: the engine's LocalClock when a test fixed it, else the system clock in the local
/// time zone, to 100 ns; either is moved by the test offset.
[[nodiscard]] DateTime Now();
/// Moves the local clock that Now reads by offset, so a test can let minutes pass; zero puts it back.
void SetNowOffsetForTests(Ticks offset);
/// Seconds, with fraction, since 1970-01-01 00:00 of the same local clock.
[[nodiscard]] double ToTimestamp(DateTime value);
/// ToTimestamp of the value's own date at 00:00.
[[nodiscard]] double ToDayTimestamp(DateTime value);
[[nodiscard]] double SecondsSinceTimestamp(double timeStamp);
[[nodiscard]] double SecondsUntilTimestamp(double timeStamp);
/// The double forms, truncated toward zero (saturating).
[[nodiscard]] int SecondsSinceTimestamp(int timeStamp);
[[nodiscard]] int SecondsUntilTimestamp(int timeStamp);
[[nodiscard]] double SecondsSince(DateTime value);
[[nodiscard]] double SecondsUntil(DateTime value);

/// "01:02:05" with hours, "62:05" without: two-digit fields, minutes not wrapped when there are no hours.
[[nodiscard]] std::string ToCountdownString(int seconds, bool hasHours);
/// Whole hours + "h" above 3600, whole minutes + "min" above 60, otherwise the seconds + "s".
[[nodiscard]] std::string ToTimeLeftString(int seconds);
/// Seconds of a colon-separated countdown: the last piece x1, then x60, x3600, x86400; earlier pieces are parsed and
/// ignored. Raises std::invalid_argument on a piece that is not an integer, the empty text included.
[[nodiscard]] int FromCountdownString(std::string_view countdown);
} // namespace TimeExtensions
