#pragma once

#include <cstdint>

namespace Engine {
/// The engine's one shared generator for cosmetic choices. Unseeded it starts from the clock; tests seed it.
class SharedRandom {
public:
	static void SetSeed(uint32_t seed);
	/// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
	[[nodiscard]] static int Range(int minInclusive, int maxExclusive);
	/// Uniform in [minInclusive, maxInclusive], both ends reachable; rounded to single precision.
	[[nodiscard]] static float Range(float minInclusive, float maxInclusive);
};
} // namespace Engine
