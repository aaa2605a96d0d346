#pragma once

#include "foundations/seeded_random/ArrayExtensions.h"

#include <vector>

// A namespace rather than a class so that other packages can add their own collection helpers to it.
namespace CollectionExtensions {
/// Shuffles in place with the engine's shared generator, as ArrayExtensions::Shuffle; not reproducible.
template <typename T> void Shuffle(std::vector<T>& list) {
	ArrayExtensions::Shuffle(std::span<T>(list));
}
} // namespace CollectionExtensions
