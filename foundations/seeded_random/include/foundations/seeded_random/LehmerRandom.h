#pragma once

#include "foundations/seeded_random/FloatConversions.h"

#include <cstdint>

namespace Tarvo::SeededRandom {
/// The framework's seeded 32-bit generator. Its sequence is fixed bit for bit: procedural levels rebuilt from the same
/// seed come out the same on every device. Not safe for concurrent use. The draws are inline: a draw is a multiply
/// and a compare, and a call would cost more than the draw.
class LehmerRandom {
public:
	static constexpr uint32_t RNG_NP1 = 279470273u;
	static constexpr uint32_t RNG_NP2 = 4294967291u;

	/// Seeded from the local clock's ticks.
	LehmerRandom();
	explicit LehmerRandom(const uint32_t seed) : m_Seed(seed), m_Current(seed) {}

	/// Shared by every caller that passes no generator; created on first use, seeded from the clock.
	[[nodiscard]] static LehmerRandom& GlobalInstance();

	void SetSeed(uint32_t seed);
	/// Replaces the state only; Seed keeps the last seed.
	void SetCurrent(uint32_t current);
	/// Seeds with the low 32 bits of the local time in 100-ns ticks since 0001-01-01.
	void SetSeedFromTime();

	[[nodiscard]] uint32_t Seed() const { return m_Seed; }
	[[nodiscard]] uint32_t Current() const { return m_Current; }

	/// One draw in [0, 1]; exactly 1.0 for every state from 4294967168 up, 0 only for state 0.
	[[nodiscard]] float Value() {
		m_Current = Step(m_Current);
		// One rounding to single precision, then an exact scaling by 2^-32.
		return static_cast<float>(m_Current) * 0x1p-32f;
	}
	/// One draw: min + floor(Value * (max - min)). For max > min the result is below max: a draw of exactly 1.0 gives
	/// max - 1 rather than an index past the end.
	[[nodiscard]] int Range(const int min, const int max) {
		const float v = Value();
		const int32_t difference = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
		const int32_t offset = FloatConversions::FloorToInt(v * static_cast<float>(difference));
		const int32_t result = static_cast<int32_t>(static_cast<uint32_t>(min) + static_cast<uint32_t>(offset));
		return (max > min && result >= max) ? max - 1 : result;
	}
	/// One draw: (max - min) * Value + min, each step rounded on its own.
	[[nodiscard]] float Range(const float min, const float max) {
		const float v = Value();
		return ((max - min) * v) + min;
	}

private:
	[[nodiscard]] static uint32_t Step(const uint32_t current) {
		const uint32_t product = current * RNG_NP1;
		return product >= RNG_NP2 ? product + 5u : product;
	}

	uint32_t m_Seed = 0;
	uint32_t m_Current = 0;
};
} // namespace Tarvo::SeededRandom
