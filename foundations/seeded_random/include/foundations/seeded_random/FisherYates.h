#pragma once

#include <cstddef>
#include <utility>

namespace Tarvo::SeededRandom {
/// The shuffle loop every shuffle shares: i from the last position down to 1, swapping with drawIndex(i); one draw
/// per i, i descending.
template <typename List, typename DrawIndex> void FisherYatesShuffle(List& list, DrawIndex drawIndex) {
	for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
		const int j = drawIndex(i);
		using std::swap;
		swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
	}
}
} // namespace Tarvo::SeededRandom
