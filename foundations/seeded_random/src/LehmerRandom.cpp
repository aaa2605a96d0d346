/*
 * Sets up the generator's seed and state, from a given number or from the local clock.
 */
#include "foundations/seeded_random/LehmerRandom.h"

#include <chrono>
#include <ctime>

namespace Tarvo::SeededRandom {
namespace {
// Ticks of 100 ns between 0001-01-01 and 1970-01-01.
constexpr int64_t TICKS_AT_UNIX_EPOCH = 621355968000000000;

int64_t LocalTicksNow() {
	const std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
	const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
	std::tm local{};
	localtime_r(&seconds, &local);
	const int64_t ticksSinceEpoch =
	    std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(now.time_since_epoch())
	        .count();
	// tm_gmtoff is the local offset from UTC in seconds; times 10000000 it becomes ticks, so UTC+1
	// adds 36000000000.
	return TICKS_AT_UNIX_EPOCH + ticksSinceEpoch + static_cast<int64_t>(local.tm_gmtoff) * 10000000;
}
} // namespace

LehmerRandom::LehmerRandom() {
	SetSeedFromTime();
}

LehmerRandom& LehmerRandom::GlobalInstance() {
	// Initialised once, on the first call, even when threads race for it; the draws themselves
	// take no lock.
	static LehmerRandom instance;
	return instance;
}

void LehmerRandom::SetSeed(const uint32_t seed) {
	m_Seed = seed;
	m_Current = seed;
}

void LehmerRandom::SetCurrent(const uint32_t current) {
	m_Current = current;
}

void LehmerRandom::SetSeedFromTime() {
	// The low 32 bits repeat after 2^32 ticks, about 429 seconds.
	SetSeed(static_cast<uint32_t>(LocalTicksNow()));
}

} // namespace Tarvo::SeededRandom
