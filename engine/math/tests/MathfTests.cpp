/*
 * Checks the Mathf helpers against results worked by hand. One test runs a table of single calls
 * followed by integer conversions and float comparison; the other steps SmoothDamp repeatedly,
 * then compares single steps with its formula.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::Mathf;

TEST(Mathf, ScalarHelpersMatchValuesWorkedByHand) {
	// The calls run while the table is being built; the loop afterwards only compares, and uses
	// Name to tell which row failed. Smooth step at a quarter, for example, is 3 * 0.0625 - 2 *
	// 0.015625 = 0.15625.
	const struct Case {
		const char* Name;
		float Actual;
		float Expected;
	} cases[] = {
	    {"clamp below", Mathf::Clamp(-2.0f, -1.0f, 1.0f), -1.0f},
	    {"lerp clamps t", Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
	    {"lerp unclamped extrapolates", Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
	    {"inverse lerp", Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f},
	    {"inverse lerp of an empty range", Mathf::InverseLerp(3.0f, 3.0f, 5.0f), 0.0f},
	    {"move towards stops at the target", Mathf::MoveTowards(1.0f, 1.5f, 2.0f), 1.5f},
	    {"move towards downwards", Mathf::MoveTowards(1.0f, -5.0f, 2.0f), -1.0f},
	    {"repeat of a negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
	    {"repeat past one length", Mathf::Repeat(7.5f, 3.0f), 1.5f},
	    {"ping pong on the way back", Mathf::PingPong(3.5f, 2.0f), 0.5f},
	    {"ping pong on the way out", Mathf::PingPong(5.0f, 2.0f), 1.0f},
	    {"delta angle across zero", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
	    {"delta angle the other way", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
	    {"delta angle past a turn", Mathf::DeltaAngle(0.0f, 540.0f), 180.0f},
	    {"lerp angle the short way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
	    {"sign of zero", Mathf::Sign(0.0f), 1.0f},
	    {"sign of a negative", Mathf::Sign(-3.0f), -1.0f},
	    {"round half to even", Mathf::Round(2.5f), 2.0f},
	    {"round half to even, odd", Mathf::Round(3.5f), 4.0f},
	    {"smooth step half way", Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
	    {"smooth step quarter", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Allows a few units in the last place, since many of these results are rounded.
		EXPECT_FLOAT_EQ(c.Actual, c.Expected);
	}
	// Half goes to the even neighbour, so -2 rather than -3.
	EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
	EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
	// Values no int holds clamp rather than being undefined.
	EXPECT_EQ(Mathf::FloorToInt(std::numeric_limits<float>::quiet_NaN()), 0);
	// 3e9 lies above the largest 32-bit int, 2147483647.
	EXPECT_EQ(Mathf::CeilToInt(3e9f), std::numeric_limits<int>::max());
	EXPECT_EQ(Mathf::RoundToInt(-std::numeric_limits<float>::infinity()), std::numeric_limits<int>::min());
	// The sum rounds to the next float above 1, the smallest difference possible there.
	EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
	EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
}

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndHonoursMaxSpeed) {
	float velocity = 0.0f;
	float value = 0.0f;
	float previous = value;
	for (int i = 0; i < 200; ++i) {
		// velocity is carried from call to call. 200 steps of 0.02 make 4 seconds, over 13
		// smoothing times, enough to settle within the tolerance below.
		value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
		ASSERT_GE(value, previous);
		ASSERT_LE(value, 10.0f);
		previous = value;
	}
	EXPECT_NEAR(value, 10.0f, 1e-3f);
	// The first step from rest: x = 2/0.3*0.02, temp = omega*change*dt, output = target + (change + temp)*decay.
	velocity = 0.0f;
	const float omega = 2.0f / 0.3f;
	const float x = omega * 0.02f;
	const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
	// Comes to about 0.0796, with decay near 0.8753.
	const float expected = 10.0f + (-10.0f + omega * -10.0f * 0.02f) * decay;
	EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f), expected, 1e-5f);
	// The call above changed velocity, so it is cleared to start from rest again.
	velocity = 0.0f;
	// At most maxSpeed * smoothTime of the distance is taken into account.
	const float limited = Mathf::SmoothDamp(0.0f, 1000.0f, velocity, 0.5f, 1.0f, 0.02f);
	// With the distance capped at 1 * 0.5, the first step is about 0.0015; uncapped it would be
	// about 2.9.
	EXPECT_LT(limited, 0.05f);
}
