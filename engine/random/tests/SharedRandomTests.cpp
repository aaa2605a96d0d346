#include "engine/random/SharedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Engine::SharedRandom;

namespace {
std::vector<int> Draws(const int count) {
	std::vector<int> draws;
	for (int i = 0; i < count; ++i) {
		draws.push_back(SharedRandom::Range(-3, 4));
	}
	return draws;
}
} // namespace

TEST(SharedRandom, RepeatsItsSequenceForTheSameSeed) {
	SharedRandom::SetSeed(42);
	const std::vector<int> first = Draws(50);
	SharedRandom::SetSeed(42);
	EXPECT_EQ(Draws(50), first);
	SharedRandom::SetSeed(43);
	EXPECT_NE(Draws(50), first);
}

TEST(SharedRandom, DrawsEveryValueOfTheHalfOpenRangeAndNothingElse) {
	SharedRandom::SetSeed(7);
	std::array<int, 7> seen{};
	for (const int draw : Draws(2000)) {
		ASSERT_GE(draw, -3);
		ASSERT_LT(draw, 4);
		++seen[static_cast<size_t>(draw + 3)];
	}
	for (const int count : seen) {
		EXPECT_GT(count, 200);
	}
	EXPECT_EQ(SharedRandom::Range(5, 5), 5);
	EXPECT_EQ(SharedRandom::Range(5, 2), 5);
	const int wide = SharedRandom::Range(-2147483647 - 1, 2147483647);
	EXPECT_LT(wide, 2147483647);
}

TEST(SharedRandom, FloatDrawsStayInTheClosedRangeAndRepeatForTheSameSeed) {
	SharedRandom::SetSeed(11);
	std::vector<float> first;
	for (int i = 0; i < 500; ++i) {
		const float draw = SharedRandom::Range(1.0f, 4294967296.0f);
		ASSERT_GE(draw, 1.0f);
		ASSERT_LE(draw, 4294967296.0f);
		first.push_back(draw);
	}
	SharedRandom::SetSeed(11);
	for (const float expected : first) {
		EXPECT_EQ(SharedRandom::Range(1.0f, 4294967296.0f), expected);
	}
	EXPECT_EQ(SharedRandom::Range(2.5f, 2.5f), 2.5f);
}
