/*
 * Checks the seeding, bounds and spread of SharedRandom. The generator is shared by the whole
 * process, so each test seeds it first; its draws then repeat from run to run, and the limits on
 * spread cannot fail by chance.
 */
#include "engine/random/SharedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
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
		// Adding 3 maps the draws -3 to 3 onto slots 0 to 6; 2000 draws give about 286 a slot,
		// well above the 200 asked for below.
		++seen[static_cast<size_t>(draw + 3)];
	}
	for (const int count : seen) {
		EXPECT_GT(count, 200);
	}
	EXPECT_EQ(SharedRandom::Range(5, 5), 5);
	EXPECT_EQ(SharedRandom::Range(5, 2), 5);
	// The span here is 4294967295, too large for an int, so the generator's range arithmetic has
	// to be done in 64 bits.
	const int wide = SharedRandom::Range(-2147483647 - 1, 2147483647);
	EXPECT_LT(wide, 2147483647);
}

TEST(SharedRandom, FloatDrawsCoverTheClosedRangeAndRepeatForTheSameSeed) {
	SharedRandom::SetSeed(11);
	std::vector<float> first;
	float lowest = 1.0f;
	float highest = 0.0f;
	for (int i = 0; i < 4000; ++i) {
		const float value = SharedRandom::Value();
		ASSERT_GE(value, 0.0f);
		ASSERT_LE(value, 1.0f);
		lowest = std::min(lowest, value);
		highest = std::max(highest, value);
		first.push_back(value);
	}
	EXPECT_LT(lowest, 0.01f);
	EXPECT_GT(highest, 0.99f);
	SharedRandom::SetSeed(11);
	for (const float expected : first) {
		ASSERT_EQ(SharedRandom::Value(), expected);
	}
	// Besides a reversed and an empty range, the last one tests rounding: 4294967296 - 1 becomes
	// 4294967296 as a float, and adding the minimum must still not pass the maximum.
	const struct Case {
		float Min;
		float Max;
	} cases[] = {{-2.5f, 4.0f}, {3.0f, -1.0f}, {1.25f, 1.25f}, {1.0f, 4294967296.0f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.Min) + " .. " + std::to_string(c.Max));
		for (int i = 0; i < 500; ++i) {
			const float draw = SharedRandom::Range(c.Min, c.Max);
			ASSERT_GE(draw, std::min(c.Min, c.Max));
			ASSERT_LE(draw, std::max(c.Min, c.Max));
		}
	}
}
