#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {
constexpr float TOLERANCE = 1e-5f;

struct EaseCase {
	const char* Name;
	Ease What;
	float T;
	float Expected;
};

// Every expected value below was worked by hand from the published curve definitions.
TEST(Ease, MatchesKnownValuesAtFixedPoints) {
	const EaseCase cases[] = {
	    {"Linear", Ease::Linear, 0.3f, 0.3f},
	    {"InSine, 1 - cos(pi/4)", Ease::InSine, 0.5f, 0.29289322f},
	    {"OutSine, sin(pi/4)", Ease::OutSine, 0.5f, 0.70710678f},
	    {"InOutSine, (1 - cos(pi/4)) / 2", Ease::InOutSine, 0.25f, 0.14644661f},
	    {"InQuad", Ease::InQuad, 0.5f, 0.25f},
	    {"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
	    {"InOutQuad first half", Ease::InOutQuad, 0.25f, 0.125f},
	    {"InOutQuad second half", Ease::InOutQuad, 0.75f, 0.875f},
	    {"InCubic", Ease::InCubic, 0.5f, 0.125f},
	    {"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
	    {"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625f},
	    {"InQuart", Ease::InQuart, 0.5f, 0.0625f},
	    {"OutQuart", Ease::OutQuart, 0.5f, 0.9375f},
	    {"InOutQuart", Ease::InOutQuart, 0.75f, 0.96875f},
	    {"InQuint", Ease::InQuint, 0.5f, 0.03125f},
	    {"OutQuint", Ease::OutQuint, 0.5f, 0.96875f},
	    {"InOutQuint", Ease::InOutQuint, 0.25f, 0.015625f},
	    {"InExpo, 2^-5", Ease::InExpo, 0.5f, 0.03125f},
	    {"OutExpo, 1 - 2^-5", Ease::OutExpo, 0.5f, 0.96875f},
	    {"InOutExpo, 2^-5 / 2", Ease::InOutExpo, 0.25f, 0.015625f},
	    {"InOutExpo at the middle", Ease::InOutExpo, 0.5f, 0.5f},
	    {"InCirc, 1 - sqrt(0.64)", Ease::InCirc, 0.6f, 0.2f},
	    {"OutCirc, sqrt(0.64)", Ease::OutCirc, 0.4f, 0.8f},
	    {"InOutCirc, (1 - sqrt(0.75)) / 2", Ease::InOutCirc, 0.25f, 0.0669873f},
	    {"InBack pulls below zero", Ease::InBack, 0.5f, -0.0876975f},
	    {"OutBack overshoots one", Ease::OutBack, 0.5f, 1.0876975f},
	    {"InOutBack, overshoot x 1.525", Ease::InOutBack, 0.25f, -0.0996818f},
	    {"InElastic, -2^-5 sin(pi/6)", Ease::InElastic, 0.5f, -0.015625f},
	    {"OutElastic, 1 + 2^-5 sin(5 pi/6)", Ease::OutElastic, 0.5f, 1.015625f},
	    {"InOutElastic, period 0.45", Ease::InOutElastic, 0.25f, 0.0119694f},
	    {"OutBounce first arc", Ease::OutBounce, 0.2f, 0.3025f},
	    {"OutBounce second arc", Ease::OutBounce, 0.5f, 0.765625f},
	    {"OutBounce last arc", Ease::OutBounce, 0.96f, 0.9846f},
	    {"InBounce mirrors OutBounce", Ease::InBounce, 0.5f, 0.234375f},
	    {"InOutBounce", Ease::InOutBounce, 0.25f, 0.1171875f},
	};
	for (const EaseCase& c : cases) {
		SCOPED_TRACE(c.Name);
		EXPECT_NEAR(EvaluateEase(c.What, c.T), c.Expected, TOLERANCE);
	}
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
	for (int value = static_cast<int>(Ease::Linear); value <= static_cast<int>(Ease::InOutBounce); ++value) {
		SCOPED_TRACE(value);
		const Ease ease = static_cast<Ease>(value);
		EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, TOLERANCE);
		EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, TOLERANCE);
	}
}

TEST(Ease, ClampsTimeOutsideTheUnitRange) {
	EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
	EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 2.0f), 1.0f);
	EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, 1.5f), 1.0f);
}

TEST(Ease, HonoursOvershootAmplitudeAndPeriod) {
	const struct Case {
		const char* Name;
		Ease What;
		EaseParameters Parameters;
		float T;
		float Expected;
	} cases[] = {
	    {"no overshoot makes OutBack a cubic", Ease::OutBack, {0.0f, 1.0f, 0.0f}, 0.5f, 0.875f},
	    {"larger overshoot pulls back further", Ease::InBack, {3.0f, 1.0f, 0.0f}, 0.5f, -0.25f},
	    // s = 0.3 / 2 pi x asin(1/2) = 0.025, so the sine reads 7 pi / 6.
	    {"amplitude 2", Ease::OutElastic, {1.70158f, 2.0f, 0.3f}, 0.5f, 0.96875f},
	    // Amplitude below 1 counts as 1; with period 0.25 the sine reads 3.5 pi.
	    {"small amplitude, period 0.25", Ease::OutElastic, {1.70158f, 0.01f, 0.25f}, 0.5f, 0.96875f},
	    {"period 0 means the default 0.3", Ease::OutElastic, {1.70158f, 1.0f, 0.0f}, 0.5f, 1.015625f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		EXPECT_NEAR(EvaluateEase(c.What, c.T, c.Parameters), c.Expected, TOLERANCE);
	}
}

TEST(Ease, ParametersLeaveOtherEasesAlone) {
	const EaseParameters odd{5.0f, 3.0f, 0.1f};
	EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f, odd), 0.75f);
	EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBounce, 0.5f, odd), 0.765625f);
}
} // namespace
} // namespace Engine
