/*
 * Gives the local wall-clock time as a DateTime, or the fixed time a test has stored. The mutex
 * covers each access to that stored value.
 */
#include "engine/app/LocalClock.h"

#include <ctime>
#include <mutex>

namespace Engine {
namespace {
std::mutex s_Lock;
std::optional<LocalClock::DateTime> s_Fixed;
} // namespace

LocalClock::DateTime LocalClock::Now() {
	{
		const std::lock_guard guard(s_Lock);
		if (s_Fixed) {
			return *s_Fixed;
		}
	}
	const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
	std::tm local{};
	localtime_r(&seconds, &local);
	// Adding the UTC offset makes the count itself read as local time: at UTC+2, 12:00 becomes
	// 14:00.
	return DateTime(std::chrono::seconds(seconds + local.tm_gmtoff));
}

void LocalClock::SetNowForTests(const std::optional<DateTime> time) {
	const std::lock_guard guard(s_Lock);
	s_Fixed = time;
}
std::optional<LocalClock::DateTime> LocalClock::FixedForTests() {
	const std::lock_guard guard(s_Lock);
	return s_Fixed;
}
} // namespace Engine
