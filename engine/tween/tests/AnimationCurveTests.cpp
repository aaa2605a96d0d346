#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {
constexpr float TOLERANCE = 1e-5f;
constexpr float INFINITE_SLOPE = std::numeric_limits<float>::infinity();

struct CurveCase {
	const char* Name;
	AnimationCurve Curve;
	float Time;
	float Expected;
};

void ExpectValues(const CurveCase* begin, const CurveCase* end) {
	for (const CurveCase* c = begin; c != end; ++c) {
		SCOPED_TRACE(c->Name);
		EXPECT_NEAR(c->Curve.Evaluate(c->Time), c->Expected, TOLERANCE);
	}
}

TEST(AnimationCurve, ReadyMadeCurvesHaveTheirShapes) {
	const CurveCase cases[] = {
	    {"linear unit line", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
	    {"linear over four seconds", AnimationCurve::Linear(0, 2, 4, 10), 1.0f, 4.0f},
	    {"constant", AnimationCurve::Constant(0, 1, 5), 0.3f, 5.0f},
	    // 3s^2 - 2s^3 at s = 1/4 is 3/16 - 2/64.
	    {"ease in-out at a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
	    {"ease in-out at the middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
	    {"ease in-out scaled in time and value", AnimationCurve::EaseInOut(0, 0, 2, 4), 0.5f, 0.625f},
	    {"linear with equal times does not divide by zero", AnimationCurve::Linear(1, 3, 1, 7), 1.0f, 3.0f},
	};
	ExpectValues(std::begin(cases), std::end(cases));
}

TEST(AnimationCurve, SegmentsFollowTangentsAndWeights) {
	// Hermite with slopes +1 and -1 over one second: h10(1/2) - h11(1/2) x (-1) = 1/8 + 1/8.
	const Keyframe rise{0, 0, 0, 1};
	const Keyframe fall{1, 0, -1, 0};
	Keyframe heavyOut{0, 0, 0, 0, 1.0f / 3.0f, 1.0f, WeightedMode::Out};
	Keyframe unweightedRise = rise;
	unweightedRise.Weighted = WeightedMode::Both;
	const CurveCase cases[] = {
	    {"hermite bump", AnimationCurve({rise, fall}), 0.5f, 0.25f},
	    {"weighted keys with a third each match the hermite", AnimationCurve({unweightedRise, fall}), 0.5f, 0.25f},
	    // Controls x (0, 1, 2/3, 1), y (0, 0, 1, 1) over two seconds: u = 1/2 gives x 3/4 and y 1/2.
	    {"weighted flat start", AnimationCurve({heavyOut, {2, 1}}), 1.5f, 0.5f},
	    {"infinite out tangent holds the value", AnimationCurve({{0, 1, 0, INFINITE_SLOPE}, {1, 3}}), 0.7f, 1.0f},
	    {"a held segment still reaches the next key", AnimationCurve({{0, 1, 0, INFINITE_SLOPE}, {1, 3}}), 1.0f, 3.0f},
	    // Second segment: 1/2 x 1 + 1/8 x 1 + 1/2 x 5 - 1/8 x 4.
	    {"three keys use the right segment", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 5, 4, 4}}), 1.5f, 2.625f},
	};
	ExpectValues(std::begin(cases), std::end(cases));

	// A weighted straight line keeps its control polygon on the line, whatever the weight.
	heavyOut.OutTangent = 1.0f;
	heavyOut.OutWeight = 0.5f;
	EXPECT_NEAR(AnimationCurve({heavyOut, {1, 1, 1, 1}}).Evaluate(0.3f), 0.3f, TOLERANCE);
}

TEST(AnimationCurve, WrapsBeforeTheFirstAndAfterTheLastKey) {
	const struct Case {
		const char* Name;
		CurveWrapMode Pre;
		CurveWrapMode Post;
		float Time;
		float Expected;
	} cases[] = {
	    {"clamp after", CurveWrapMode::Clamp, CurveWrapMode::Clamp, 5.0f, 1.0f},
	    {"clamp before", CurveWrapMode::Clamp, CurveWrapMode::Clamp, -1.0f, 0.0f},
	    {"loop after", CurveWrapMode::Clamp, CurveWrapMode::Loop, 1.25f, 0.25f},
	    {"loop before", CurveWrapMode::Loop, CurveWrapMode::Clamp, -0.25f, 0.75f},
	    {"ping-pong after, going back", CurveWrapMode::Clamp, CurveWrapMode::PingPong, 1.25f, 0.75f},
	    {"ping-pong after, going forth again", CurveWrapMode::Clamp, CurveWrapMode::PingPong, 2.25f, 0.25f},
	    {"ping-pong before", CurveWrapMode::PingPong, CurveWrapMode::Clamp, -0.25f, 0.25f},
	    {"inside the keys no mode applies", CurveWrapMode::Loop, CurveWrapMode::Loop, 1.0f, 1.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
		curve.SetPreWrapMode(c.Pre);
		curve.SetPostWrapMode(c.Post);
		EXPECT_NEAR(curve.Evaluate(c.Time), c.Expected, TOLERANCE);
	}
}

TEST(AnimationCurve, KeepsKeysInTimeOrder) {
	AnimationCurve curve({{2, 20}, {0, 0}});
	EXPECT_EQ(curve.AddKey({1, 10}), 1);
	EXPECT_EQ(curve.AddKey({1, 99}), -1);
	ASSERT_EQ(curve.Length(), 3);
	EXPECT_FLOAT_EQ(curve.Keys()[0].Time, 0.0f);
	EXPECT_FLOAT_EQ(curve.Keys()[1].Value, 10.0f);
	EXPECT_FLOAT_EQ(curve.Keys()[2].Time, 2.0f);

	curve.RemoveKey(1);
	curve.RemoveKey(7);
	EXPECT_EQ(curve.Length(), 2);
	EXPECT_FLOAT_EQ(curve.Keys()[1].Value, 20.0f);
}

TEST(AnimationCurve, FewKeysGiveASafeValue) {
	EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
	EXPECT_FLOAT_EQ(AnimationCurve({{3, 7}}).Evaluate(-10.0f), 7.0f);
	EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 2, 1, 4).Evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
}
} // namespace
} // namespace Engine
