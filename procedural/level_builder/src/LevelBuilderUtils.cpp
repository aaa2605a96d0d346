/*
 * Turns a random float into a level seed without an out-of-range conversion.
 */
#include "procedural/level_builder/LevelBuilderUtils.h"

#include "engine/random/SharedRandom.h"

#include <cmath>

namespace Tarvo::LevelBuilder {
std::uint32_t LevelBuilderUtils::GenerateRandomSeed() {
	return SaturatingToSeed(Engine::SharedRandom::Range(1.0f, 4294967296.0f));
}

std::uint32_t LevelBuilderUtils::SaturatingToSeed(const float value) {
	// NaN is tested by name because it fails both comparisons and would reach the cast.
	if (std::isnan(value) || value < 0.0f) {
		return 0u;
	}
	if (value >= 4294967296.0f) {
		return UINT32_MAX;
	}
	return static_cast<std::uint32_t>(value);
}
} // namespace Tarvo::LevelBuilder
