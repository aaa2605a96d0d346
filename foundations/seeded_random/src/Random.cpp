/*
 * Supplies the non-template picks: distinct integers, drawn by removal from a pool, and Gaussian
 * numbers, where the integer range builds on the float range and that on the plain Gaussian.
 */
#include "foundations/seeded_random/Random.h"

#include "foundations/seeded_random/FloatConversions.h"

#include <cfloat>
#include <cmath>

namespace Tarvo::Math {
namespace {
constexpr float TWO_PI = 6.2831855f;
}

std::vector<int> Random::GetRandomNonDuplicateInts(const int minValue, const int maxValue, const int count,
                                                   LehmerRandom* random) {
	std::vector<int> pool;
	// The 64-bit counter lets the loop end when maxValue is the largest int. A reversed range
	// leaves the pool empty, and the count is then clamped to 0.
	for (int64_t value = minValue; value <= maxValue; ++value) {
		pool.push_back(static_cast<int>(value));
	}
	return TakeDistinct(pool, count, [&](const int size) { return Generator(random).Range(0, size); });
}

float Random::RandomGaussian(const float mean, const float stdDev, LehmerRandom* random) {
	LehmerRandom& generator = Generator(random);
	// Two draws per result, u1 before u2; swapping them would change every seeded sequence.
	const float u1 = generator.Range(0.0f, 1.0f);
	const float u2 = generator.Range(0.0f, 1.0f);
	// The logarithm and cosine are taken in double and rounded once: the same result with every C library.
	const float logarithm = static_cast<float>(std::log(static_cast<double>(u1 > 0.0f ? u1 : FLT_MIN)));
	const float s = std::sqrt(logarithm * -2.0f);
	const float cosine = static_cast<float>(std::cos(static_cast<double>(u2 * TWO_PI)));
	return ((s * cosine) * stdDev) + mean;
}

float Random::RandomGaussianRange(const float minValue, const float maxValue, LehmerRandom* random) {
	const float mean = (minValue + maxValue) * 0.5f;
	// The limits lie three deviations from the mean: 0 to 12 gives mean 6 and deviation 2.
	const float stdDev = (maxValue - minValue) / 6.0f;
	const float g = RandomGaussian(mean, stdDev, random);
	if (g < minValue) {
		return minValue;
	}
	return g > maxValue ? maxValue : g;
}

int Random::RandomGaussianRange(const int minValue, const int maxValue, LehmerRandom* random) {
	// Integers 0 to 10 become the float range [0, 9] with mean 4.5. Subtracting in 64 bits avoids
	// overflow at the smallest int.
	const float g = RandomGaussianRange(static_cast<float>(minValue),
	                                    static_cast<float>(static_cast<int64_t>(maxValue) - 1), random);
	return SeededRandom::FloatConversions::RoundToInt(g);
}
} // namespace Tarvo::Math
