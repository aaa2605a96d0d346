/*
 * Checks the small value types of the math library on hand-worked cases: vectors, colours,
 * gradients, rectangles and boxes. Most cases sit on an edge where a rule could go either way,
 * such as rounding a half, touching borders or keys given out of order.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "engine/math/Gradient.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Vector3, NormalizedIsZeroForTinyVectorsAndAnglesAreInDegrees) {
	// A length of 1e-6 is below the normalization floor, so the result is exactly zero.
	EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
	EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
	EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f);
	EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
	EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
	EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4.0f), Vector3(0, 0, 4));
	EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up), Vector3(1, 0, 3));
	EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3(1, 1, 0));
	EXPECT_EQ(Vector3::ClampMagnitude({0, 6, 8}, 5.0f), Vector3(0, 3, 4));
	EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
	EXPECT_EQ(Vector2Int::RoundToInt({1.5f, -0.5f}), Vector2Int(2, 0));
}

TEST(Color32, ConvertsByRoundingClampedComponents) {
	// 0.5 * 255 = 127.5 rounds up to 128, while 1.2 and -0.1 are clamped to the ends first.
	EXPECT_EQ(Color32(Color(0.5f, 1.2f, -0.1f, 0.2f)), Color32(128, 255, 0, 51));
	const Color back = Color32(51, 102, 153, 255);
	EXPECT_FLOAT_EQ(back.r, 0.2f);
	EXPECT_FLOAT_EQ(back.b, 0.6f);
	// Unlike the conversion above, Lerp drops the fraction: alpha 127.5 becomes 127.
	EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 0.5f), Color32(100, 50, 25, 127));
	float h = 0, s = 0, v = 0;
	Color::RGBToHSV({0.0f, 0.5f, 1.0f, 1.0f}, h, s, v);
	// Blue is the largest component, so the hue is (4 + (0 - 0.5) / 1) / 6 = 7/12 of a turn.
	EXPECT_FLOAT_EQ(h, 7.0f / 12.0f);
	EXPECT_FLOAT_EQ(s, 1.0f);
	EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(0.0f, 0.5f, 1.0f, 1.0f));
}

TEST(Gradient, BlendsBetweenKeysOrStepsInFixedMode) {
	Gradient gradient;
	// A gradient without any keys set evaluates to white.
	EXPECT_EQ(gradient.Evaluate(0.3f), Color::white);
	// The colour keys are deliberately out of time order, so the expected values hold only if they
	// get sorted. Alpha runs from 0 to 1 and so equals the time when blending.
	gradient.SetKeys({{Color::blue, 1.0f}, {Color::red, 0.0f}, {Color::green, 0.5f}}, {{0.0f, 0.0f}, {1.0f, 1.0f}});
	const struct Case {
		float Time;
		Color Blend;
		Color Fixed;
	} cases[] = {
	    {-1.0f, {1, 0, 0, 0}, {1, 0, 0, 0}},   {0.25f, {0.5f, 0.5f, 0, 0.25f}, {0, 1, 0, 1}},
	    {0.5f, {0, 1, 0, 0.5f}, {0, 1, 0, 1}}, {0.75f, {0, 0.5f, 0.5f, 0.75f}, {0, 0, 1, 1}},
	    {2.0f, {0, 0, 1, 1}, {0, 0, 1, 1}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Time);
		gradient.SetMode(GradientMode::Blend);
		EXPECT_EQ(gradient.Evaluate(c.Time), c.Blend);
		// Fixed mode takes the next key at or after the time: at 0.25 that is green from 0.5 and
		// alpha 1 from 1.0.
		gradient.SetMode(GradientMode::Fixed);
		EXPECT_EQ(gradient.Evaluate(c.Time), c.Fixed);
	}
}

TEST(RectAndBounds, ContainmentIncludesMinimumEdges) {
	const Rect rect = Rect::MinMaxRect(0, 0, 10, 5);
	EXPECT_TRUE(rect.Contains({0, 0}));
	// The maximum edge is outside, so adjoining rectangles do not both contain a point on their
	// shared edge.
	EXPECT_FALSE(rect.Contains({10, 2}));
	EXPECT_TRUE(rect.Overlaps({9, 4, 2, 2}));
	EXPECT_FALSE(rect.Overlaps({10, 0, 2, 2}));
	EXPECT_EQ(Rect::PointToNormalized(rect, {2.5f, 5}), Vector2(0.25f, 1));

	Bounds bounds({0, 0, 0}, {2, 2, 2});
	// x grows from -1..1 to -1..3, which moves the centre to 1 and makes the width 4.
	bounds.Encapsulate(Vector3{3, 0, 0});
	EXPECT_EQ(bounds.center, Vector3(1, 0, 0));
	EXPECT_EQ(bounds.size(), Vector3(4, 2, 2));
	// Unlike Rect, a box includes its maximum corner.
	EXPECT_TRUE(bounds.Contains({3, 1, 1}));
	EXPECT_FALSE(bounds.Intersects(Bounds({5, 0, 0}, {1, 1, 1})));
	// Each axis is clamped on its own: 9 to 3, 9 to 1, and 0 stays.
	EXPECT_EQ(bounds.ClosestPoint({9, 9, 0}), Vector3(3, 1, 0));
}
