/*
 * Checks the shuffles and the picks built on the generators. Seeded cases compare against fixed
 * results, so a changed number or order of draws fails them even if the picks still look random.
 * The engine's shared generator is tested by a property that holds for any draw. Edge cases start
 * from state 3253231488, whose next draw is exactly 1.0, or from state 0, which stays at 0.
 */
#include "foundations/seeded_random/ArrayExtensions.h"
#include "foundations/seeded_random/CollectionExtensions.h"
#include "foundations/seeded_random/Random.h"
#include "foundations/seeded_random/SeededRandomExtensions.h"

#include "engine/random/SharedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>

using Tarvo::Math::Random;
using Tarvo::SeededRandom::LehmerRandom;
using Tarvo::SeededRandom::SeededRandomExtensions;

// Expected picks come from an independent script of the same steps in binary32.

namespace {
// Consecutive values make a pick show its own position: value minus first.
std::vector<int> Iota(const int first, const int count) {
	std::vector<int> values(static_cast<size_t>(count));
	std::iota(values.begin(), values.end(), first);
	return values;
}
} // namespace

TEST(SeededShuffle, GivesTheSameOrderForTheSameSeedWithNMinusOneDraws) {
	LehmerRandom random(99);
	std::vector<int> values = Iota(0, 10);
	SeededRandomExtensions::Shuffle(values, &random);
	EXPECT_EQ(values, (std::vector<int>{1, 7, 8, 4, 6, 0, 5, 2, 9, 3}));
	// The end state pins the number of draws, which the order alone would not; a caller sharing
	// the generator depends on both.
	EXPECT_EQ(random.Current(), 3706551459u) << "nine draws";

	// The loop starts at n - 1, which is -1 or 0 here, so it never reaches a draw.
	for (const int count : {0, 1}) {
		LehmerRandom untouched(99);
		std::vector<int> small = Iota(0, count);
		SeededRandomExtensions::Shuffle(small, &untouched);
		EXPECT_EQ(untouched.Current(), 99u) << count << " elements draw nothing";
	}
}

// Because j stays below i, the result is one single cycle. An element left in place, or two
// separate cycles, would bring the walk from 0 back too early, with fewer steps than elements.
TEST(UnseededShuffle, MovesEveryElementInOneCycle) {
	Engine::SharedRandom::SetSeed(1);
	for (int round = 0; round < 20; ++round) {
		std::vector<int> list = Iota(0, 6);
		CollectionExtensions::Shuffle(list);
		std::array<int, 5> array = {0, 1, 2, 3, 4};
		ArrayExtensions::Shuffle(array);
		// Following the permutation from 0 must visit every position before returning.
		for (const std::vector<int>& shuffled : {list, std::vector<int>(array.begin(), array.end())}) {
			int position = 0;
			int steps = 0;
			do {
				position = shuffled[static_cast<size_t>(position)];
				++steps;
			} while (position != 0);
			EXPECT_EQ(steps, static_cast<int>(shuffled.size()));
		}
	}
	// With two elements i is 1 and j can only be 0, so they trade places whatever the generator
	// gives.
	std::vector<int> two = {0, 1};
	CollectionExtensions::Shuffle(two);
	EXPECT_EQ(two, (std::vector<int>{1, 0}));
}

// The sum passed as 0 is recomputed as 6: draws up to 1 pick a, up to 3 pick b, the rest c. Seed 5
// first draws about 0.325 * 6 = 1.95, so b, index 1.
TEST(WeightedPick, FollowsTheRunningTotal) {
	const std::vector<std::string> items = {"a", "b", "c"};
	LehmerRandom random(5);
	std::vector<int> indices;
	for (int i = 0; i < 6; ++i) {
		int index = -1;
		const std::string& picked =
		    Random::GetRandomElementFromWeightedList(items, {1.0f, 2.0f, 3.0f}, 0.0f, &random, index);
		EXPECT_EQ(picked, items[static_cast<size_t>(index)]);
		indices.push_back(index);
	}
	EXPECT_EQ(indices, (std::vector<int>{1, 1, 2, 1, 1, 1}));
}

TEST(WeightedPick, HandlesZeroWeightsAndImpossibleSums) {
	const std::vector<int> items = {10, 20, 30};
	LehmerRandom random(77);
	for (int i = 0; i < 200; ++i) {
		int index = -1;
		// The sum stays 0, so the draw is 0 and ties with the first running total.
		EXPECT_EQ(Random::GetRandomElementFromWeightedList(items, {0.0f, 0.0f, 0.0f}, 0.0f, &random, index), 10);
		// The running total is 1 both before and after the zero weight, so a draw of 1 has already
		// gone to the first element.
		EXPECT_NE(Random::GetRandomElementFromWeightedList(items, {1.0f, 0.0f, 1.0f}, 0.0f, &random, index), 20);
	}
	int index = -1;
	// The next draw of 1.0 gives 5.0 from the stated sum, but the weights reach only 3, so the
	// loop ends without a pick.
	LehmerRandom one(3253231488u);
	EXPECT_THROW(
	    {
		    try {
			    (void)Random::GetRandomElementFromWeightedList(items, {1.0f, 1.0f, 1.0f}, 5.0f, &one, index);
		    } catch (const std::logic_error& error) {
			    EXPECT_STREQ(error.what(), "Unreachable exception");
			    // Thrown on so that EXPECT_THROW still sees it; the catch is there only to check
			    // the text.
			    throw;
		    }
	    },
	    std::logic_error);
	EXPECT_THROW((void)Random::GetRandomElementFromWeightedList(std::vector<int>{}, {}, 0.0f, &random, index),
	             std::logic_error);
	// A non-zero sum skips the recomputation. The positive draw passes the first weight of 0, and
	// the checked access to the second weight fails.
	EXPECT_THROW((void)Random::GetRandomElementFromWeightedList(items, {0.0f}, 1.0f, &random, index),
	             std::out_of_range);
}

TEST(ListPicks, NeverIndexPastTheEnd) {
	const std::vector<int> items = {4, 5, 6};
	LehmerRandom one(3253231488u);
	EXPECT_EQ(Random::GetRandomFromList(items, &one), 6) << "a draw of 1.0 takes the last element";
	one.SetCurrent(3253231488u);
	EXPECT_EQ(Random::GetRandomNonDuplicateInts(3, 5, 1, &one), std::vector<int>{5});
	one.SetCurrent(3253231488u);
	EXPECT_EQ(Random::GetRandomFromHashSet(std::unordered_set<int>{8}, &one), 8);
	LehmerRandom random(1);
	// Range(0, 0) returns 0 after using up a draw, and at(0) on the empty list throws.
	EXPECT_THROW((void)Random::GetRandomFromList(std::vector<int>{}, &random), std::out_of_range);
}

TEST(NonDuplicatePicks, TakeDistinctPositionsInDrawOrder) {
	LehmerRandom random(11);
	// Seed 11 first draws about 0.716: times 6 is 4.29, so 4 is taken and removed. The later
	// indices refer to the shortened list, where index 4 now holds 5.
	EXPECT_EQ(Random::GetRandomNonDuplicates(Iota(0, 6), 3, &random), (std::vector<int>{4, 5, 3}));
	random.SetSeed(11);
	// The same seed picks the same positions, so 7, 8, 6 are the 4, 5, 3 above plus 3.
	EXPECT_EQ(Random::GetRandomNonDuplicateInts(3, 8, 4, &random), (std::vector<int>{7, 8, 6, 4}));
	random.SetSeed(11);
	EXPECT_EQ(Random::GetRandomGaussianNonDuplicates(Iota(0, 10), 4, &random), (std::vector<int>{5, 4, 0, 3}));

	// A count of 9 is clamped to the five items, so the result is a permutation of them, sorted to
	// leave draw order out.
	std::vector<int> all = Random::GetRandomNonDuplicates(Iota(0, 5), 9, &random);
	std::sort(all.begin(), all.end());
	EXPECT_EQ(all, Iota(0, 5));
	EXPECT_TRUE(Random::GetRandomNonDuplicates(Iota(0, 5), -1, &random).empty());
	EXPECT_EQ(Random::GetRandomGaussianNonDuplicates(Iota(0, 5), 9, &random).size(), 5u);
	EXPECT_TRUE(Random::GetRandomGaussianNonDuplicates(Iota(0, 5), -2, &random).empty());
	EXPECT_EQ(Random::GetRandomNonDuplicateInts(3, 3, 5, &random), std::vector<int>{3});

	const std::unordered_set<int> set = {1, 2, 3, 4};
	std::vector<int> fromSet = Random::GetRandomNonDuplicates(set, 10, &random);
	// The set's enumeration order is not specified, so only the sorted contents can be compared.
	std::sort(fromSet.begin(), fromSet.end());
	EXPECT_EQ(fromSet, (std::vector<int>{1, 2, 3, 4}));
}

TEST(GaussianPicks, FollowBoxMullerAndStayFinite) {
	LehmerRandom random(3);
	EXPECT_EQ(Random::RandomGaussian(10.0f, 2.0f, &random), 10.498880386352539f);
	EXPECT_EQ(Random::RandomGaussian(10.0f, 2.0f, &random), 7.315147399902344f);
	EXPECT_EQ(Random::RandomGaussian(10.0f, 2.0f, &random), 9.623801231384277f);

	LehmerRandom zero(0);
	const float fromZero = Random::RandomGaussian(1.0f, 1.0f, &zero);
	EXPECT_TRUE(std::isfinite(fromZero));
	// State 0 makes both draws 0: the cosine is 1 and the square root of -2 * ln(FLT_MIN) is about
	// 13.216, plus the mean of 1.
	EXPECT_EQ(fromZero, 14.216395378112793f);
	// The deviation is 2 / 6, so the same 13.216 gives about 4.4, well above the limit.
	EXPECT_EQ(Random::RandomGaussianRange(-1.0f, 1.0f, &zero), 1.0f) << "clamped to max";

	for (int i = 0; i < 100; ++i) {
		// The integer form excludes max, so the range shrinks to [0, 0] with deviation 0 and only
		// 0 can result.
		EXPECT_EQ(Random::RandomGaussianRange(0, 1, &random), 0);
		const float clamped = Random::RandomGaussianRange(2.0f, 3.0f, &random);
		EXPECT_GE(clamped, 2.0f);
		EXPECT_LE(clamped, 3.0f);
	}
}
