/*
 * Checks a curve held as one flat list of anchor, control, control, anchor against results worked
 * out by hand. The cases cover sampling at even spacing, evaluation by parameter and by distance,
 * controls derived from the anchors, and edits that add, split, delete or move points. Points one
 * apart along x make each segment 3 long with x growing evenly in the parameter, so expected
 * samples are plain multiples of the spacing. Bad indices and parameters must throw
 * std::out_of_range, whereas an unusable spacing or resolution only logs a warning.
 */
#include "toolkit/bezier/BezierCurve.h"

#include "BezierTestSupport.h"

#include "engine/testing/LogCapture.h"

#include <stdexcept>

namespace Tarvo::Bezier {
namespace {
using Engine::Vector3;
using Testing::ExpectNear;
using Testing::ExpectPoints;
using Testing::PointsAlongX;

// An empty normals list counts as "not given" and is filled with up vectors, so a test that wants
// too few normals has to call SetNormals afterwards.
BezierCurve CurveThrough(std::vector<Vector3> points, std::vector<Vector3> normals = {}) {
	BezierCurve curve;
	curve.Points() = std::move(points);
	if (normals.empty()) {
		// An open curve has one more anchor than segments. The count comes from the curve itself,
		// so the points must already be in place: 7 points give 2 segments and 3 normals.
		normals.assign(static_cast<std::size_t>(curve.NumSegments() + 1), Vector3::up);
	}
	curve.SetNormals(std::move(normals));
	return curve;
}

TEST(BezierCurveSampling, StraightSegmentGivesWholeSpacingsAndInterpolatedNormals) {
	const BezierCurve curve = CurveThrough(PointsAlongX(4), {Vector3(0, 1, 0), Vector3(0, 0, 1)});
	std::vector<Vector3> normals;
	const std::vector<Vector3> points = curve.CalculateEvenlySpacedPoints(0.8f, normals, 10.0f);
	// Length 3: samples at 0, 0.8, 1.6, 2.4 and not the end anchor.
	ExpectPoints(points, {Vector3(0, 0, 0), Vector3(0.8f, 0, 0), Vector3(1.6f, 0, 0), Vector3(2.4f, 0, 0)});
	// Stops the test on a mismatch, because the loop below indexes both lists with one counter.
	ASSERT_EQ(normals.size(), points.size());
	ExpectNear(normals[0], Vector3(0, 1, 0));
	// Emitted at t = 12/45: normalise(0, 33/45, 12/45).
	ExpectNear(normals[1], Vector3(0.0f, 0.9398f, 0.3418f), 1e-3f);
	// Each normal is normalise(0, 1 - t, t) for the pass that emitted it: the first pass (step 1/45, x = 3t) at or
	// after its point. Which of two passes that is depends on rounding of the walked distance, so t is read back.
	for (std::size_t i = 1; i < normals.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_NEAR(normals[i].sqrMagnitude(), 1.0f, 1e-5f);
		EXPECT_NEAR(normals[i].x, 0.0f, 1e-6f);
		// Dividing by y + z cancels the unknown length of the blend (0, 1 - t, t): 0.3418 /
		// (0.9398 + 0.3418) = 0.2667 = 12/45.
		const float t = normals[i].z / (normals[i].y + normals[i].z);
		// The samples land exactly on step boundaries, 0.8 / 3 = 12/45 and 1.6 / 3 = 24/45, which
		// is why rounding can decide between two passes.
		const float pointT = points[i].x / 3.0f;
		EXPECT_GE(t, pointT - 1e-4f);
		EXPECT_LE(t, pointT + 1.0f / 45.0f + 1e-4f);
	}
}

TEST(BezierCurveSampling, SpacingCarriesAcrossSegments) {
	const BezierCurve curve = CurveThrough(PointsAlongX(7));
	const std::vector<Vector3> points = curve.CalculateEvenlySpacedPoints(0.8f, 10.0f);
	// The first segment leaves 0.6 after 2.4, so the second segment's first sample lies 0.2 past anchor 3.
	std::vector<Vector3> expected;
	// The last sample within length 6 is 7 * 0.8 = 5.6, hence eight. Index 4, at 3.2, is the first
	// one past the joint; restarting at the anchor would put it at 3.
	for (int i = 0; i < 8; ++i) {
		expected.emplace_back(0.8f * static_cast<float>(i), 0.0f, 0.0f);
	}
	ExpectPoints(points, expected, 1e-3f);
}

// A valid spacing that never fits, 5 on a length of 3 or 0.1 on a length of 0, is silent. Zero
// spacing and negative resolution give the same single point but also one warning.
TEST(BezierCurveSampling, DegenerateInputsGiveTheFirstAnchorOnly) {
	const struct Case {
		const char* Name;
		BezierCurve Curve;
		float Spacing;
		float Resolution;
		int Warnings;
	} cases[] = {
	    {"spacing longer than the curve", CurveThrough(PointsAlongX(4)), 5.0f, 10.0f, 0},
	    {"all points coincide", CurveThrough(std::vector<Vector3>(4, Vector3(2, 2, 2))), 0.1f, 10.0f, 0},
	    {"zero spacing", CurveThrough(PointsAlongX(4)), 0.0f, 10.0f, 1},
	    {"negative resolution", CurveThrough(PointsAlongX(4)), 0.5f, -1.0f, 1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A fresh capture per case keeps one row's warning out of the next row's count.
		Engine::Testing::LogCapture log;
		std::vector<Vector3> normals;
		const std::vector<Vector3> points = c.Curve.CalculateEvenlySpacedPoints(c.Spacing, normals, c.Resolution);
		ExpectPoints(points, {c.Curve[0]});
		ExpectPoints(normals, {Vector3::up});
		EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[Bezier]"), c.Warnings);
	}
}

TEST(BezierCurveSampling, MissingNormalsAreAnIndexError) {
	BezierCurve curve = CurveThrough(PointsAlongX(7));
	// Seven points have three anchors, so the last one is left without a normal. The overload used
	// below returns no normals, yet it still has to read them.
	curve.SetNormals({Vector3::up, Vector3::up});
	EXPECT_THROW((void)curve.CalculateEvenlySpacedPoints(0.5f, 10.0f), std::out_of_range);
}

TEST(BezierCurveSampling, SingleSegmentSamplerUsesTenthSpacing) {
	const BezierCurve curve = CurveThrough(PointsAlongX(7));
	const std::vector<Vector3> points = curve.CalculateEvenlySpacedPointsInSegment(1);
	// Segment 1 runs from 3 to 6: samples every 0.1 from 3; the last whole spacing may round either side of 6.
	ASSERT_GE(points.size(), 30u);
	ASSERT_LE(points.size(), 31u);
	for (std::size_t i = 0; i < points.size(); ++i) {
		SCOPED_TRACE(i);
		ExpectNear(points[i], Vector3(3.0f + 0.1f * static_cast<float>(i), 0, 0), 1e-3f);
	}
}

TEST(BezierCurveEvaluate, ParameterSpansTheWholeCurve) {
	const BezierCurve curve = CurveThrough({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0),
	                                        Vector3(-1, 1, 0), Vector3(-1, 2, 0), Vector3(0, 2, 0)});
	// With two segments, 0.5 is the start of the second one, so the result is the shared anchor at
	// index 3.
	ExpectNear(curve.EvaluateBezier(0.5f), Vector3(0, 1, 0));
	// The middle of the first segment: (a + 3b + 3c + d) / 8.
	ExpectNear(curve.EvaluateBezier(0.25f), Vector3(0.75f, 0.5f, 0));
	// The range is half open: values just below 1 come close to the last anchor, but 1 itself
	// throws.
	ExpectNear(curve.EvaluateBezier(0.9999999f), Vector3(0, 2, 0), 1e-3f);
	EXPECT_THROW((void)curve.EvaluateBezier(1.0f), std::out_of_range);
	EXPECT_THROW((void)curve.EvaluateBezier(-0.1f), std::out_of_range);
}

// The walk uses the samples and the total length passed in, here 2 + 2 = 4; the curve contributes
// only whether it is closed. Open curves clamp to the ends. Closed ones take the remainder, so 6
// becomes 2, while -5 becomes -1 and therefore yields the start.
TEST(BezierCurveEvaluate, PointAtDistanceWalksThePolyline) {
	const std::vector<Vector3> samples{Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 2, 0)};
	BezierCurve open;
	BezierCurve closed;
	closed.SetIsClosed(true);
	const struct Case {
		const char* Name;
		const BezierCurve& Curve;
		float Distance;
		Vector3 Expected;
	} cases[] = {
	    {"inside the first edge", open, 1.0f, Vector3(1, 0, 0)},
	    {"inside the second edge", open, 3.5f, Vector3(2, 1.5f, 0)},
	    {"negative", open, -3.0f, Vector3(0, 0, 0)},
	    {"beyond the end", open, 9.0f, Vector3(2, 2, 0)},
	    {"closed, one and a half lengths", closed, 6.0f, Vector3(2, 0, 0)},
	    {"closed, negative keeps its sign", closed, -5.0f, Vector3(0, 0, 0)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		ExpectNear(c.Curve.GetPointAtDistance(samples, 4.0f, c.Distance), c.Expected);
	}
	// Coinciding samples form an edge of length zero, and the result must still be that point.
	ExpectNear(open.GetPointAtDistance({Vector3(1, 1, 1), Vector3(1, 1, 1)}, 0.0f, 0.0f), Vector3(1, 1, 1));
	EXPECT_THROW((void)open.GetPointAtDistance({}, 0.0f, 1.0f), std::out_of_range);
}

// At the inner anchor (2, 0, 0) the unit directions to its neighbours, (-1, 0) and (0.707, 0.707),
// give the tangent (-0.924, -0.383). Each control lies along it at half the distance to its
// neighbour: 2 - 0.924 * 1 = 1.076 and 2 + 0.924 * 1.414 = 3.307. The end controls are midpoints,
// the first before the last: in the straight case 2.5 is halfway between 4 and the already derived
// 1.
TEST(BezierCurveAutoControls, DerivedFromTheAnchorsWhateverTheyWere) {
	const struct Case {
		const char* Name;
		std::vector<Vector3> Points;
		std::vector<Vector3> Expected;
	} cases[] = {
	    {"bent two-segment curve",
	     {Vector3(0, 0, 0), Vector3(9, 9, 9), Vector3(-9, 3, 1), Vector3(2, 0, 0), Vector3(5, 5, 5), Vector3(7, 7, 7),
	      Vector3(4, 2, 0)},
	     {Vector3(0, 0, 0), Vector3(0.538f, -0.191f, 0), Vector3(1.076f, -0.383f, 0), Vector3(2, 0, 0),
	      Vector3(3.307f, 0.541f, 0), Vector3(3.653f, 1.271f, 0), Vector3(4, 2, 0)}},
	    {"straight segment",
	     {Vector3(0, 0, 0), Vector3(0, 3, 0), Vector3(1, -1, 0), Vector3(4, 0, 0)},
	     {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2.5f, 0, 0), Vector3(4, 0, 0)}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		BezierCurve curve = CurveThrough(c.Points);
		curve.SetAutoSetControlPoints(true);
		ExpectPoints(curve.Points(), c.Expected, 1e-3f);
	}
}

TEST(BezierCurveEditing, ClosingMirrorsTheEndControlsAndOpeningRemovesThem) {
	BezierCurve curve;
	curve.SetIsClosed(true);
	// The appended controls mirror their neighbours through the end anchors: 2 * (1, 0) - (0.5,
	// -0.5) = (1.5, 0.5), and likewise (-1.5, -0.5) at the start.
	ExpectPoints(curve.Points(), {Vector3(-1, 0, 0), Vector3(-0.5f, 0.5f, 0), Vector3(0.5f, -0.5f, 0), Vector3(1, 0, 0),
	                              Vector3(1.5f, 0.5f, 0), Vector3(-1.5f, -0.5f, 0)});
	EXPECT_EQ(curve.NumSegments(), 2);
	// Setting the same state again must not append a second pair of controls.
	curve.SetIsClosed(true);
	EXPECT_EQ(curve.NumPoints(), 6);
	curve.SetIsClosed(false);
	ExpectPoints(curve.Points(), BezierCurve().Points());
}

TEST(BezierCurveEditing, AddAnchorAppendsAMirroredControlAndAMidpoint) {
	BezierCurve curve;
	curve.AddAnchorPoint(Vector3(3, 0, 0));
	// The old end control mirrored through (1, 0, 0) gives (1.5, 0.5, 0); the second new control
	// is halfway from there to the new anchor.
	ExpectPoints(curve.Points(), {Vector3(-1, 0, 0), Vector3(-0.5f, 0.5f, 0), Vector3(0.5f, -0.5f, 0), Vector3(1, 0, 0),
	                              Vector3(1.5f, 0.5f, 0), Vector3(2.25f, 0.25f, 0), Vector3(3, 0, 0)});
}

TEST(BezierCurveEditing, SplitDerivesTheNewAnchorsControls) {
	BezierCurve curve = CurveThrough(PointsAlongX(4));
	curve.SplitSegment(Vector3(1.5f, 1, 0), 0);
	// Neighbours (0,0,0) and (3,0,0) are 1.8028 away on either side; the tangent is their direction, -x.
	ExpectPoints(curve.Points(),
	             {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0.5986f, 1, 0), Vector3(1.5f, 1, 0),
	              Vector3(2.4014f, 1, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)},
	             1e-3f);
	EXPECT_THROW(curve.SplitSegment(Vector3::zero, 5), std::out_of_range);
}

// An open curve keeps at least one segment and a closed one at least two; a deletion that would go
// below that changes nothing.
TEST(BezierCurveEditing, DeleteKeepsTheMinimumSegments) {
	BezierCurve oneSegment;
	oneSegment.DeleteAnchorPoint(0);
	EXPECT_EQ(oneSegment.NumPoints(), 4);

	BezierCurve closedTwo;
	closedTwo.SetIsClosed(true);
	closedTwo.DeleteAnchorPoint(3);
	EXPECT_EQ(closedTwo.NumPoints(), 6);

	BezierCurve middle = CurveThrough(PointsAlongX(10));
	// An inner anchor goes together with the controls on both sides, indices 2 to 4.
	middle.DeleteAnchorPoint(3);
	ExpectPoints(middle.Points(), {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(5, 0, 0), Vector3(6, 0, 0),
	                               Vector3(7, 0, 0), Vector3(8, 0, 0), Vector3(9, 0, 0)});
	// Indices have shifted, so 6 is now the last anchor, at x = 9; it takes the two controls
	// before it along.
	middle.DeleteAnchorPoint(6);
	ExpectPoints(middle.Points(), {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(5, 0, 0), Vector3(6, 0, 0)});

	// Closed, three segments: deleting anchor 0 first gives its incoming control the value of point 2.
	BezierCurve loop = CurveThrough(PointsAlongX(7));
	loop.SetIsClosed(true);
	// Closing appended 7 and -1. The -1 is overwritten with 2 before the first three points are
	// dropped, so the new first anchor keeps its own incoming control.
	loop.DeleteAnchorPoint(0);
	ExpectPoints(loop.Points(), {Vector3(3, 0, 0), Vector3(4, 0, 0), Vector3(5, 0, 0), Vector3(6, 0, 0),
	                             Vector3(7, 0, 0), Vector3(2, 0, 0)});
}

TEST(BezierCurveEditing, MovePointFollowsTheMode) {
	BezierCurve automatic = CurveThrough(PointsAlongX(4));
	automatic.SetAutoSetControlPoints(true);
	const std::vector<Vector3> before = automatic.Points();
	// Controls belong to the curve in automatic mode, so moving one is ignored.
	automatic.MovePoint(1, Vector3(5, 5, 5));
	ExpectPoints(automatic.Points(), before);

	BezierCurve manual = CurveThrough(PointsAlongX(7));
	// Moving an anchor shifts both adjacent controls by the same offset, here (0, 2, 0).
	manual.MovePoint(3, Vector3(3, 2, 0));
	ExpectPoints(manual.Points(), {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 2, 0), Vector3(3, 2, 0),
	                               Vector3(4, 2, 0), Vector3(5, 0, 0), Vector3(6, 0, 0)});

	BezierCurve turned = CurveThrough(PointsAlongX(7));
	turned.MovePoint(2, Vector3(3, 1, 0));
	// The opposite control keeps its distance 1 to anchor 3 and points away from the moved one.
	ExpectPoints(turned.Points(), {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(3, 1, 0), Vector3(3, 0, 0),
	                               Vector3(3, -1, 0), Vector3(5, 0, 0), Vector3(6, 0, 0)});
}

TEST(BezierCurveIndices, LoopIndexWrapsBothWays) {
	const BezierCurve curve;
	EXPECT_EQ(curve.LoopIndex(-1), 3);
	EXPECT_EQ(curve.LoopIndex(4), 0);
	EXPECT_EQ(curve.LoopIndex(6), 2);
	// Segment indices do not wrap as point indices do: the default curve has only segment 0.
	EXPECT_THROW((void)curve.GetPointsInSegment(1), std::out_of_range);
}
} // namespace
} // namespace Tarvo::Bezier
