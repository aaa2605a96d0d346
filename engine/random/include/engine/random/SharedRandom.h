#pragma once

#include <cstdint>

namespace Engine {
/// The engine's one shared generator for cosmetic choices. Unseeded it starts from the clock; tests seed it.
class SharedRandom {
public:
	static void SetSeed(uint32_t seed);
	/// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
	[[nodiscard]] static int Range(int minInclusive, int maxExclusive);
	/// Uniform between min and max, both included (max may be below min).
	[[nodiscard]] static float Range(float min, float max);
	/// Uniform in [0, 1], both included.
	[[nodiscard]] static float Value();
};
} // namespace Engine
