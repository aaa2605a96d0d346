#pragma once

#include <chrono>
#include <optional>

namespace Engine {
/// The device's local date and time (wall clock in its time zone), to the second. A test may fix it.
class LocalClock {
public:
	using DateTime = std::chrono::local_seconds;

	/// The fixed time when one is set, else the system clock in the local time zone.
	[[nodiscard]] static DateTime Now();
	/// Fixes Now() at time; none returns to the system clock.
	static void SetNowForTests(std::optional<DateTime> time);
	/// The time a test fixed, if any.
	[[nodiscard]] static std::optional<DateTime> FixedForTests();
};
} // namespace Engine
