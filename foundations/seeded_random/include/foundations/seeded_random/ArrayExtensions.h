#pragma once

#include "foundations/seeded_random/FisherYates.h"

#include "engine/random/SharedRandom.h"

#include <array>
#include <cstddef>
#include <span>

// A namespace rather than a class so that other packages can add their own array helpers to it.
namespace ArrayExtensions {
/// Shuffles in place with the engine's shared generator, j always below i, so every element leaves its place; not
/// reproducible.
template <typename T> void Shuffle(std::span<T> array) {
	Tarvo::SeededRandom::FisherYatesShuffle(array, [](const int i) { return Engine::SharedRandom::Range(0, i); });
}
template <typename T, size_t N> void Shuffle(std::array<T, N>& array) {
	Shuffle(std::span<T>(array));
}
} // namespace ArrayExtensions
