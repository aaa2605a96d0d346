#pragma once

#include "foundations/seeded_random/FisherYates.h"
#include "foundations/seeded_random/LehmerRandom.h"

namespace Tarvo::SeededRandom {
/// The seeded shuffle: the same generator state gives the same order.
class SeededRandomExtensions {
public:
	/// In place, swapping position i with Range(0, i): exactly n - 1 draws. A missing generator means the global one.
	template <typename List> static void Shuffle(List& list, LehmerRandom* lehmerRandom = nullptr) {
		LehmerRandom& random = lehmerRandom != nullptr ? *lehmerRandom : LehmerRandom::GlobalInstance();
		FisherYatesShuffle(list, [&random](const int i) { return random.Range(0, i); });
	}
};
} // namespace Tarvo::SeededRandom
