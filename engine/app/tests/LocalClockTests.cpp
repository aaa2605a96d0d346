/*
 * Checks that a stored time is returned exactly, and that once it is released the clock agrees
 * with a local time built separately from calendar fields.
 */
#include "engine/app/LocalClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace Engine {
namespace {
TEST(LocalClock, ATestFixesTheTimeAndTheSystemClockReturnsWhenReleased) {
	using namespace std::chrono;
	const LocalClock::DateTime fixed = local_days{2024y / January / 31} + 14h + 25min + 1s;
	LocalClock::SetNowForTests(fixed);
	EXPECT_EQ(LocalClock::Now(), fixed);
	// Without this release the comparison below would still see the fixed time.
	LocalClock::SetNowForTests(std::nullopt);

	// The system clock's own local reading, worked out independently.
	const std::time_t now = std::time(nullptr);
	std::tm local{};
	localtime_r(&now, &local);
	// tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
	const LocalClock::DateTime expected = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday} +
	                                      hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
	// The two clock readings happen at different moments, so a small gap is allowed.
	EXPECT_LE(abs(duration_cast<seconds>(LocalClock::Now() - expected).count()), 2);
}
} // namespace
} // namespace Engine
