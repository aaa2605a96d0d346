#include "engine/random/SharedRandom.h"

#include <chrono>
#include <random>

namespace Engine {
namespace {
std::mt19937& Generator() {
	static std::mt19937 generator(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
	return generator;
}
} // namespace

void SharedRandom::SetSeed(const uint32_t seed) {
	Generator().seed(seed);
}

int SharedRandom::Range(const int minInclusive, const int maxExclusive) {
	if (maxExclusive <= minInclusive) {
		return minInclusive;
	}
	const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
	// Rejection keeps every value equally likely; the standard distributions differ between libraries.
	const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
	uint64_t draw = 0;
	do {
		draw = Generator()();
	} while (draw >= limit);
	return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float SharedRandom::Value() {
	// 24 bits fill a float's mantissa exactly, so every build gives the same value for the same draw.
	constexpr uint32_t STEPS = (uint32_t{1} << 24) - 1;
	return static_cast<float>(Generator()() >> 8) / static_cast<float>(STEPS);
}

float SharedRandom::Range(const float min, const float max) {
	return min + (max - min) * Value();
}
} // namespace Engine
