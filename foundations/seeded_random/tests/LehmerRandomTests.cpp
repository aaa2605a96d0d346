/*
 * Pins the generator's sequence and its conversion to floats and integers with exact values, since
 * levels rebuilt from a seed depend on each bit. Some states are chosen by working backwards, so
 * that the next step lands on a rounding or wrap-around edge.
 */
#include "foundations/seeded_random/LehmerRandom.h"

#include <gtest/gtest.h>

#include <vector>

using Tarvo::SeededRandom::LehmerRandom;

// Expected sequences come from an independent script of the step (exact integers, binary32 rounding by struct).

TEST(LehmerRandomStates, FollowTheStepForSeveralSeeds) {
	// Seed 1 steps to the multiplier itself, and the largest seed acts as -1, giving 2^32 -
	// 279470273 = 4015497023.
	const struct Case {
		uint32_t Seed;
		std::vector<uint32_t> States;
	} cases[] = {
	    {1, {279470273u, 1105285505u, 3054948929u}},
	    {42, {3147816874u, 3472318250u, 3753803434u, 3719118378u}},
	    {987654321u, {2367114609u, 4257464881u, 965723889u, 3995556785u}},
	    {4294967295u, {4015497023u, 3189681791u, 1240018367u, 525016319u}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Seed);
		LehmerRandom random(c.Seed);
		for (const uint32_t state : c.States) {
			(void)random.Value();
			EXPECT_EQ(random.Current(), state);
		}
		EXPECT_EQ(random.Seed(), c.Seed);
	}
}

TEST(LehmerRandomStates, SeedAndCurrentAreSetApart) {
	LehmerRandom random(5);
	random.SetCurrent(1);
	EXPECT_EQ(random.Seed(), 5u);
	// State 1 steps to 279470273; floats of that size are 32 apart, so it rounds to 279470272.
	EXPECT_FLOAT_EQ(random.Value(), 279470272.0f * 0x1p-32f);
	random.SetSeed(12345);
	EXPECT_EQ(random.Seed(), 12345u);
	EXPECT_EQ(random.Current(), 12345u);
}

TEST(LehmerRandomStates, ZeroIsAFixedPointReachedFromOneState) {
	LehmerRandom random(0);
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(random.Value(), 0.0f);
		EXPECT_EQ(random.Range(-4, 9), -4);
		EXPECT_EQ(random.Range(2.5f, 7.0f), 2.5f);
		EXPECT_EQ(random.Current(), 0u);
	}
	// 2274563003 x 279470273 is exactly 4294967291, which the correction step turns into 0.
	LehmerRandom toZero(2274563003u);
	(void)toZero.Value();
	EXPECT_EQ(toZero.Current(), 0u);
	// A product of 4294967295 wraps to 4.
	LehmerRandom wraps(2172899519u);
	EXPECT_EQ(wraps.Value(), 4.0f * 0x1p-32f);
}

// Floats just below 2^32 are 256 apart. 4294967168 lies midway between 4294967040 and 2^32 and the
// tie goes to the even 2^32, while one less falls to 4294967040, which scales to 0.99999994.
TEST(LehmerRandomValue, IsExactlyOneFromTheHalfwayState) {
	const struct Case {
		const char* Name;
		uint32_t State;
		float Value;
	} cases[] = {
	    {"seed 1", 1, 0.06506924f},
	    {"successor 4294967168 rounds to 2^32", 3253231488u, 1.0f},
	    {"successor 4294967167 rounds down", 1131163711u, 0.99999994f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		LehmerRandom random(c.State);
		EXPECT_EQ(random.Value(), c.Value);
	}
}

TEST(LehmerRandomRange, DrawsIntegersBelowMax) {
	LehmerRandom seed12345(12345);
	// 1201781497 / 2^32 is about 0.2798, times 10 gives 2.798, and the floor is 2.
	EXPECT_EQ(seed12345.Range(0, 10), 2);
	EXPECT_EQ(seed12345.Current(), 1201781497u);

	LehmerRandom seed2024(2024);
	std::vector<int> draws;
	for (int i = 0; i < 8; ++i) {
		draws.push_back(seed2024.Range(-5, 5));
	}
	EXPECT_EQ(draws, (std::vector<int>{2, 3, 1, 0, 1, -3, -5, -2}));

	// A draw of exactly 1.0 would give max; it gives max - 1 instead.
	LehmerRandom one(3253231488u);
	EXPECT_EQ(one.Range(0, 10), 9);
	one.SetCurrent(3253231488u);
	// An empty range returns min: the difference is 0, and the max - 1 guard applies only when max
	// is above min.
	EXPECT_EQ(one.Range(7, 7), 7);
	one.SetCurrent(3253231488u);
	EXPECT_EQ(one.Range(-2147483647 - 1, 2147483647), 2147483646) << "the widest range stays defined";
	one.SetCurrent(3253231488u);
	// The difference is -10, so a draw of 1.0 gives 10 - 10 = 0.
	EXPECT_EQ(one.Range(10, 0), 0) << "a reversed range is not clamped";
}

TEST(LehmerRandomRange, DrawsFloatsInThreeRoundedSteps) {
	LehmerRandom random(7);
	// Seed 7 draws about 0.45548; times 5.5 and less 2.5 that is about 0.00517. The comparison is
	// exact, so fusing the multiply and the add could break it.
	EXPECT_EQ(random.Range(-2.5f, 3.0f), 0.005166053771972656f);
	EXPECT_EQ(random.Range(-2.5f, 3.0f), 1.90775728225708f);
	EXPECT_EQ(random.Range(-2.5f, 3.0f), 2.884500503540039f);
	LehmerRandom one(3253231488u);
	EXPECT_EQ(one.Range(1.0f, 4.0f), 4.0f) << "the float form keeps max";
}

TEST(LehmerRandomSeedFromTime, SeedsStateAndSeedAlike) {
	LehmerRandom random;
	EXPECT_EQ(random.Seed(), random.Current());
	LehmerRandom& global = LehmerRandom::GlobalInstance();
	EXPECT_EQ(&global, &LehmerRandom::GlobalInstance());
}
