/*
 * Checks the Scalar helpers that the vector types build on, using values worked by hand. A table
 * covers clamping, interpolation, wrapping, angles and rounding, with integer conversions checked
 * after it. A second test follows SmoothDamp over many steps and then looks at single steps from
 * rest.
 */
#include "engine/math/Scalar.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::Scalar;

TEST(Scalar, ScalarHelpersMatchValuesWorkedByHand) {
	// Some rows fix a choice between equally valid answers: a difference of 540 degrees is 180
	// rather than -180, and the angle halfway from 350 to 10 is left at 360 instead of wrapping to
	// 0. Ping pong with length 2 turns back at 2, so 3.5 gives 4 - 3.5 = 0.5.
	const struct Case {
		const char* Name;
		float Actual;
		float Expected;
	} cases[] = {
	    {"clamp below", Scalar::Clamp(-2.0f, -1.0f, 1.0f), -1.0f},
	    {"lerp clamps t", Scalar::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
	    {"lerp unclamped extrapolates", Scalar::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
	    {"inverse lerp", Scalar::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f},
	    {"inverse lerp of an empty range", Scalar::InverseLerp(3.0f, 3.0f, 5.0f), 0.0f},
	    {"move towards stops at the target", Scalar::MoveTowards(1.0f, 1.5f, 2.0f), 1.5f},
	    {"move towards downwards", Scalar::MoveTowards(1.0f, -5.0f, 2.0f), -1.0f},
	    {"repeat of a negative", Scalar::Repeat(-1.0f, 3.0f), 2.0f},
	    {"repeat past one length", Scalar::Repeat(7.5f, 3.0f), 1.5f},
	    {"ping pong on the way back", Scalar::PingPong(3.5f, 2.0f), 0.5f},
	    {"ping pong on the way out", Scalar::PingPong(5.0f, 2.0f), 1.0f},
	    {"delta angle across zero", Scalar::DeltaAngle(350.0f, 10.0f), 20.0f},
	    {"delta angle the other way", Scalar::DeltaAngle(10.0f, 350.0f), -20.0f},
	    {"delta angle past a turn", Scalar::DeltaAngle(0.0f, 540.0f), 180.0f},
	    {"lerp angle the short way", Scalar::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
	    {"sign of zero", Scalar::Sign(0.0f), 1.0f},
	    {"sign of a negative", Scalar::Sign(-3.0f), -1.0f},
	    {"round half to even", Scalar::Round(2.5f), 2.0f},
	    {"round half to even, odd", Scalar::Round(3.5f), 4.0f},
	    {"smooth step half way", Scalar::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
	    {"smooth step quarter", Scalar::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
	};
	for (const Case& c : cases) {
		// Adds the row name to the message if the comparison fails.
		SCOPED_TRACE(c.Name);
		EXPECT_FLOAT_EQ(c.Actual, c.Expected);
	}
	EXPECT_EQ(Scalar::RoundToInt(-2.5f), -2);
	// Rounds towards negative infinity, where a plain cast to int would give 0.
	EXPECT_EQ(Scalar::FloorToInt(-0.5f), -1);
	// Values no int holds clamp rather than being undefined.
	EXPECT_EQ(Scalar::FloorToInt(std::numeric_limits<float>::quiet_NaN()), 0);
	EXPECT_EQ(Scalar::CeilToInt(3e9f), std::numeric_limits<int>::max());
	EXPECT_EQ(Scalar::RoundToInt(-std::numeric_limits<float>::infinity()), std::numeric_limits<int>::min());
	EXPECT_TRUE(Scalar::Approximately(1.0f, 1.0f + 1e-7f));
	// Shows that the tolerance near 1 is smaller than 0.0001.
	EXPECT_FALSE(Scalar::Approximately(1.0f, 1.0001f));
}

TEST(Scalar, SmoothDampApproachesWithoutOvershootAndHonoursMaxSpeed) {
	float velocity = 0.0f;
	float value = 0.0f;
	float previous = value;
	for (int i = 0; i < 200; ++i) {
		// Each step depends on the velocity the previous one left behind.
		value = Scalar::SmoothDamp(value, 10.0f, velocity, 0.3f, Scalar::Infinity, 0.02f);
		// An ASSERT ends the test at the first step that moves backwards or passes the target,
		// instead of reporting every later step as well.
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
	// change is current minus target, so it is -10 here; the result is roughly 0.0796.
	const float expected = 10.0f + (-10.0f + omega * -10.0f * 0.02f) * decay;
	EXPECT_NEAR(Scalar::SmoothDamp(0.0f, 10.0f, velocity, 0.3f, Scalar::Infinity, 0.02f), expected, 1e-5f);
	// Clears the speed left by the call above, which would otherwise add to the next step.
	velocity = 0.0f;
	// At most maxSpeed * smoothTime of the distance is taken into account.
	const float limited = Scalar::SmoothDamp(0.0f, 1000.0f, velocity, 0.5f, 1.0f, 0.02f);
	// The capped distance is 0.5, and one step of 0.02 covers only about 0.0015 of it.
	EXPECT_LT(limited, 0.05f);
}
