#pragma once

#include <cmath>
#include <cstdint>

namespace Tarvo::SeededRandom {
/// Float to int conversions that are defined for every input: out-of-range values saturate, NaN gives 0.
class FloatConversions {
public:
	[[nodiscard]] static int32_t SaturatingToInt(float value) {
		if (std::isnan(value)) {
			return 0;
		}
		if (value >= 2147483648.0f) {
			return INT32_MAX;
		}
		if (value < -2147483648.0f) {
			return INT32_MIN;
		}
		return static_cast<int32_t>(value);
	}
	/// The largest integer not above value. Truncation and a correction, not floorf: the library call would halve the
	/// generator's draw rate.
	[[nodiscard]] static int32_t FloorToInt(float value) {
		const int32_t truncated = SaturatingToInt(value);
		return (value < static_cast<float>(truncated) && truncated != INT32_MIN) ? truncated - 1 : truncated;
	}
	/// The nearest integer, halves to the even one.
	[[nodiscard]] static int32_t RoundToInt(float value) { return SaturatingToInt(std::nearbyint(value)); }
};
} // namespace Tarvo::SeededRandom
