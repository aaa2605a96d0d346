/*
 * Draws each wire shape through DebugExtensions, reads back the lines it left in DebugLines and
 * measures them. The Debug family is checked against geometry worked out by hand: Where splits the
 * lines into rims, sides and slants, and the Expect helpers test those groups. The Draw family is
 * then compared line by line with the Debug family, so its correctness rests on the earlier tests.
 * The line list is shared by the whole process, so a TestLoop is built before anything is drawn,
 * and table-driven tests build a new one for each case to keep the counts separate.
 */
#include "foundations/core/DebugExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/debug_draw/DebugLines.h"
#include "engine/math/Scalar.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using Engine::Bounds;
using Engine::Color;
using Engine::DebugLine;
using Engine::DebugLines;
using Engine::Vector3;
using Engine::Testing::TestLoop;

namespace {
// An absolute slack, suited to the coordinates of a few units used here. Near 1024 neighbouring
// floats are already about 1.2e-4 apart, so shapes that far out would need a wider one.
constexpr float TOLERANCE = 1e-4f;

// Returns a copy, so the lines outlive a later Step that empties the live list. The comparison of
// the two families depends on this.
std::vector<DebugLine> Drawn() {
	return DebugLines::Lines();
}

// Accepts the ends in either order, because the direction a segment was emitted in does not change
// the shape.
bool Joins(const DebugLine& line, const Vector3& a, const Vector3& b) {
	return (line.Start == a && line.End == b) || (line.Start == b && line.End == a);
}

/// Checks lines are exactly the twelve edges of the box: the corner pairs that differ in one coordinate.
void ExpectBoxEdges(const std::vector<DebugLine>& lines, const Vector3& low, const Vector3& high) {
	// The nesting makes the index 4 * x + 2 * y + z, with 0 for low and 1 for high. In a failure
	// message, edge 0-4 is therefore the one along x from the low corner, and 0-1 the one along z.
	std::vector<Vector3> corners;
	for (const float x : {low.x, high.x}) {
		for (const float y : {low.y, high.y}) {
			for (const float z : {low.z, high.z}) {
				corners.emplace_back(x, y, z);
			}
		}
	}
	// Eight corners make 28 pairs: 12 edges, 12 face diagonals and 4 diagonals through the middle.
	int edges = 0;
	for (size_t i = 0; i < corners.size(); ++i) {
		for (size_t j = i + 1; j < corners.size(); ++j) {
			const Vector3 d = corners[j] - corners[i];
			// Each comparison adds 0 or 1. Corners 0 and 4 differ in x alone and give 2, an edge;
			// corners 0 and 7 give 0. Comparing with zero exactly works because corners on the
			// same side copy the same float.
			const int sharedCoordinates = (d.x == 0.0f) + (d.y == 0.0f) + (d.z == 0.0f);
			if (sharedCoordinates != 2) {
				continue;
			}
			++edges;
			const auto count = std::count_if(
			    lines.begin(), lines.end(), [&](const DebugLine& line) { return Joins(line, corners[i], corners[j]); });
			EXPECT_EQ(count, 1) << "edge " << i << "-" << j;
		}
	}
	// Guards the expected box itself. Low and high must differ in all three coordinates; a box
	// flat in x has doubled corners and would count 16 pairs here.
	EXPECT_EQ(edges, 12);
	// With one match found for each of the twelve edges, this size leaves no room for a stray or
	// repeated line.
	EXPECT_EQ(lines.size(), 12u);
}

/// Checks lines form one closed loop once round a circle of radius about centre in the plane normal to normal.
void ExpectCircle(const std::vector<DebugLine>& lines, const Vector3& centre, const Vector3& normal,
                  const float radius) {
	// Three is the fewest straight segments that can close a loop.
	ASSERT_GE(lines.size(), 3u);
	float turned = 0.0f;
	for (size_t i = 0; i < lines.size(); ++i) {
		for (const Vector3& point : {lines[i].Start, lines[i].End}) {
			EXPECT_NEAR(Vector3::Distance(point, centre), radius, TOLERANCE);
			// The dot product with a unit normal is the point's distance from the plane.
			// Normalising here lets callers pass an axis such as (1, 1, 0).
			EXPECT_NEAR(Vector3::Dot(point - centre, normal.normalized()), 0.0f, TOLERANCE);
		}
		// Makes the order of the lines matter: each must start where the one before ended, and the
		// modulo joins the last to the first.
		EXPECT_EQ(lines[i].End, lines[(i + 1) % lines.size()].Start) << "gap after segment " << i;
		// Angle is in degrees and has no sign, so the sum is the total turning seen from the
		// centre. One round gives 360 and a rim drawn twice would give 720.
		turned += Vector3::Angle(lines[i].Start - centre, lines[i].End - centre);
	}
	// The slack is wider than TOLERANCE because the rounding of each segment's angle adds up.
	EXPECT_NEAR(turned, 360.0f, 0.5f);
}

// Removes the part of the offset that runs along the axis; the length left over is the
// perpendicular distance.
float DistanceFromAxis(const Vector3& point, const Vector3& onAxis, const Vector3& axis) {
	return Vector3::ProjectOnPlane(point - onAxis, axis).magnitude();
}

// Keeps the lines in their drawn order, which ExpectCircle needs to follow a rim from one segment
// to the next.
std::vector<DebugLine> Where(const std::vector<DebugLine>& lines, const std::function<bool(const DebugLine&)>& keep) {
	std::vector<DebugLine> kept;
	std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept), keep);
	return kept;
}
} // namespace

TEST(DebugExtensionsPoint, DrawsThreeAxisLinesOfLengthScaleCentredOnThePosition) {
	// A step of 0.125 is exact in binary, so the times add up without rounding. The duration of
	// 0.25 is two steps: after one the lines are still there, after four in all, at 0.5, they are
	// gone.
	TestLoop loop{0.125f};
	DebugExtensions::DebugPoint({1, 2, 3}, Color::red, 2.0f, 0.25f, false);
	const std::vector<DebugLine> lines = Drawn();
	ASSERT_EQ(lines.size(), 3u);
	// The scale is the whole length of a line, not its half: 2 about x = 1 runs from 0 to 2.
	for (const auto& [a, b] :
	     {std::pair<Vector3, Vector3>{{0, 2, 3}, {2, 2, 3}}, {{1, 1, 3}, {1, 3, 3}}, {{1, 2, 2}, {1, 2, 4}}}) {
		EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const DebugLine& l) { return Joins(l, a, b); }), 1);
	}
	for (const DebugLine& line : lines) {
		EXPECT_EQ(line.Colour, Color::red);
		EXPECT_FALSE(line.DepthTest);
	}
	loop.Step(1);
	EXPECT_EQ(DebugLines::Lines().size(), 3u);
	loop.Step(3);
	EXPECT_TRUE(DebugLines::Lines().empty());
}

// Alpha takes part in the test for an unset colour, so black with alpha 1 and red with alpha 0 are
// both drawn as given.
TEST(DebugExtensionsPoint, AllZeroColourDrawsWhite) {
	const struct Case {
		const char* Name;
		Color Given;
		Color Drawn;
	} cases[] = {
	    {"all zero", Color{0, 0, 0, 0}, Color::white},
	    {"opaque black stays", Color{0, 0, 0, 1}, Color{0, 0, 0, 1}},
	    {"transparent red stays", Color{1, 0, 0, 0}, Color{1, 0, 0, 0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		TestLoop loop;
		DebugExtensions::DebugPoint({0, 0, 0}, c.Given);
		ASSERT_EQ(DebugLines::Lines().size(), 3u);
		for (const DebugLine& line : DebugLines::Lines()) {
			EXPECT_EQ(line.Colour, c.Drawn);
		}
	}
}

TEST(DebugExtensionsBox, BoundsDrawTheTwelveEdgesOfTheBox) {
	TestLoop loop;
	// Bounds takes a centre and a full size. Half of (2, 4, 6) is (1, 2, 3), which about (1, 1, 1)
	// gives the corners (0, -1, -2) and (2, 3, 4). Three different sizes make swapped axes show
	// up.
	DebugExtensions::DebugBounds(Bounds{{1, 1, 1}, {2, 4, 6}});
	ExpectBoxEdges(Drawn(), {0, -1, -2}, {2, 3, 4});
	for (const DebugLine& line : DebugLines::Lines()) {
		EXPECT_EQ(line.Colour, Color::white);
		EXPECT_TRUE(line.DepthTest);
	}
}

TEST(DebugExtensionsBox, LocalCubeFollowsTheTransformAndTheMatrix) {
	TestLoop loop;
	// Turned a quarter about Y and doubled: local size (1, 2, 3) spans 6 x 4 x 2 in the world, either way round.
	Engine::Transform& transform = Engine::SceneObject::Create().transform();
	transform.SetPosition({0, 0, 5});
	transform.SetEulerAngles({0, 90, 0});
	transform.SetLocalScale({2, 2, 2});
	DebugExtensions::DebugLocalCube(transform, {1, 2, 3}, Color::green, {0, 0.5f, 0});
	const Engine::Matrix4x4 space = Engine::Matrix4x4::TRS({0, 0, 5}, Engine::Quaternion::Euler(0, 90, 0), {2, 2, 2});
	// No colour is given, so this cube comes out white. That is what tells its lines from the
	// green ones of the transform.
	DebugExtensions::DebugLocalCube(space, {1, 2, 3}, Vector3{0, 0.5f, 0});

	const std::vector<DebugLine> lines = Drawn();
	ASSERT_EQ(lines.size(), 24u);
	for (const bool fromTransform : {true, false}) {
		SCOPED_TRACE(fromTransform ? "transform" : "matrix");
		const std::vector<DebugLine> cube =
		    Where(lines, [&](const DebugLine& l) { return (l.Colour == Color::green) == fromTransform; });
		// The centre offset goes through the same space as the size: 0.5 doubled lifts the cube by
		// 1, so y runs 2 either way from 1. Local z, 3 doubled, lies along world x as -3 to 3, and
		// local x, 1 doubled, lies along world z as 4 to 6.
		ExpectBoxEdges(cube, {-3, -1, 4}, {3, 3, 6});
	}
}

TEST(DebugExtensionsCircle, LiesAtRadiusInThePlaneNormalToUp) {
	const struct Case {
		const char* Name;
		std::function<void()> Draw;
		Vector3 Normal;
		Color Colour;
	} cases[] = {
	    {"given up, not unit",
	     [] {
		     // An up of length 2 must set only the plane; if its length leaked into the rim, the
		     // radius would not be 1.5.
		     DebugExtensions::DebugCircle({1, 2, 3}, {0, 0, 2}, Color::blue, 1.5f);
	     },
	     {0, 0, 1},
	     Color::blue},
	    {"slanted up",
	     [] {
		     DebugExtensions::DebugCircle({1, 2, 3}, Vector3{1, 1, 0}, 1.5f);
	     },
	     {1, 1, 0},
	     Color::white},
	    {"up left out",
	     [] {
		     DebugExtensions::DebugCircle({1, 2, 3}, Color::red, 1.5f);
	     },
	     {0, 1, 0},
	     Color::red},
	    {"colour and up left out",
	     [] {
		     DebugExtensions::DebugCircle({1, 2, 3}, 1.5f);
	     },
	     {0, 1, 0},
	     Color::white},
	    {"zero up stands for world up",
	     [] {
		     DebugExtensions::DebugCircle({1, 2, 3}, Vector3::zero, 1.5f);
	     },
	     {0, 1, 0},
	     Color::white},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		TestLoop loop;
		c.Draw();
		ExpectCircle(Drawn(), {1, 2, 3}, c.Normal, 1.5f);
		EXPECT_EQ(DebugLines::Lines().front().Colour, c.Colour);
	}
}

TEST(DebugExtensionsSphere, DrawsOneCircleInEachAxisPlane) {
	TestLoop loop;
	const Vector3 centre{0, 1, 0};
	DebugExtensions::DebugWireSphere(centre, Color::yellow, 2.0f);
	const std::vector<DebugLine> lines = Drawn();
	size_t inPlanes = 0;
	for (int axis = 0; axis < 3; ++axis) {
		SCOPED_TRACE(axis);
		const std::vector<DebugLine> circle = Where(lines, [&](const DebugLine& l) {
			// Both ends have to lie in the plane. A segment of another circle may touch it with
			// one end and must not be picked.
			return std::abs(l.Start[axis] - centre[axis]) < TOLERANCE &&
			       std::abs(l.End[axis] - centre[axis]) < TOLERANCE;
		});
		Vector3 normal;
		// Relies on a default Vector3 being zero, so axis 0 gives (1, 0, 0).
		normal[axis] = 1.0f;
		ExpectCircle(circle, centre, normal, 2.0f);
		inPlanes += circle.size();
	}
	// The three circles must account for the whole list; a line outside the axis planes would
	// leave the sum short.
	EXPECT_EQ(inPlanes, lines.size());
}

TEST(DebugExtensionsCylinder, JoinsTheRimsAroundBothEndsWithFourSideLines) {
	TestLoop loop;
	DebugExtensions::DebugCylinder({0, 0, 0}, {0, 2, 0}, 1.0f);
	const std::vector<DebugLine> lines = Drawn();
	// Asks for both ends at the height, so the side lines, which touch each rim with one end, stay
	// out of the circles.
	const auto atHeight = [](const float y) {
		return [y](const DebugLine& l) {
			return std::abs(l.Start.y - y) < TOLERANCE && std::abs(l.End.y - y) < TOLERANCE;
		};
	};
	ExpectCircle(Where(lines, atHeight(0.0f)), {0, 0, 0}, Vector3::up, 1.0f);
	ExpectCircle(Where(lines, atHeight(2.0f)), {0, 2, 0}, Vector3::up, 1.0f);
	const std::vector<DebugLine> sides =
	    Where(lines, [](const DebugLine& l) { return std::abs(l.Start.y - l.End.y) > TOLERANCE; });
	ASSERT_EQ(sides.size(), 4u);
	Vector3 offsetSum;
	for (const DebugLine& side : sides) {
		// A full change in height with x and z unchanged means the side runs parallel to the axis
		// and does not twist from rim to rim.
		EXPECT_NEAR(std::abs(side.End.y - side.Start.y), 2.0f, TOLERANCE);
		EXPECT_NEAR(side.Start.x, side.End.x, TOLERANCE);
		EXPECT_NEAR(side.Start.z, side.End.z, TOLERANCE);
		EXPECT_NEAR(DistanceFromAxis(side.Start, Vector3::zero, Vector3::up), 1.0f, TOLERANCE);
		// Offsets spread evenly cancel out, as (1, 0), (0, 1), (-1, 0) and (0, -1) do, whereas
		// four equal ones would add up to a length of 4.
		offsetSum += Vector3{side.Start.x, 0, side.Start.z};
	}
	// Spread round the rim rather than bunched on one side.
	EXPECT_NEAR(offsetSum.magnitude(), 0.0f, TOLERANCE);
}

TEST(DebugExtensionsCone, SlantLinesKeepTheDirectionLengthAtTheAngle) {
	const struct Case {
		const char* Name;
		std::function<void()> Draw;
		Vector3 Axis;
		float SlantLength;
		float Angle;
	} cases[] = {
	    {"sixty degrees along z",
	     [] {
		     DebugExtensions::DebugCone({0, 0, 0}, {0, 0, 2}, Color::red, 60.0f);
	     },
	     {0, 0, 1},
	     2.0f,
	     60.0f},
	    {"direction left out: world up, flat at ninety",
	     [] {
		     // At ninety degrees the base distance is cos 90 = 0, so the apex sits in the middle
		     // of its own rim and the slants are spokes of length 1.
		     DebugExtensions::DebugCone({0, 0, 0}, 90.0f);
	     },
	     {0, 1, 0},
	     1.0f,
	     90.0f},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		TestLoop loop;
		c.Draw();
		const std::vector<DebugLine> lines = Drawn();
		// With the apex at the origin, the slants are the lines that start there. This needs them
		// emitted from the apex outwards.
		const std::vector<DebugLine> slants = Where(lines, [](const DebugLine& l) { return l.Start == Vector3::zero; });
		ASSERT_EQ(slants.size(), 4u);
		const float radians = c.Angle * Engine::Scalar::Deg2Rad;
		// The direction's length is the slant, not the height, and the angle lies between axis and
		// slant. Length 2 at 60 degrees puts the base at 2 * cos 60 = 1 with radius 2 * sin 60,
		// about 1.732.
		const float baseDistance = c.SlantLength * std::cos(radians);
		const float baseRadius = c.SlantLength * std::sin(radians);
		for (const DebugLine& slant : slants) {
			EXPECT_NEAR(Vector3::Dot(slant.End, c.Axis), baseDistance, TOLERANCE);
			EXPECT_NEAR(DistanceFromAxis(slant.End, Vector3::zero, c.Axis), baseRadius, TOLERANCE);
		}
		// Whatever is not a slant has to form the rim, so an extra line would break the closed
		// loop.
		ExpectCircle(Where(lines, [](const DebugLine& l) { return !(l.Start == Vector3::zero); }),
		             c.Axis * baseDistance, c.Axis, baseRadius);
	}
}

TEST(DebugExtensionsArrow, IsTheRayWithAConeAtItsTipPointingBack) {
	TestLoop loop;
	const Vector3 position{1, 0, 0};
	const Vector3 tip{1, 0, 4};
	DebugExtensions::DebugArrow(position, {0, 0, 4}, Color::cyan, 0.0f, false);
	const std::vector<DebugLine> lines = Drawn();
	ASSERT_FALSE(lines.empty());
	// The shaft may be drawn either way round, which is why the filters below allow for it
	// starting at the tip as well as at the position.
	EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const DebugLine& l) { return Joins(l, position, tip); }),
	          1);

	const std::vector<DebugLine> slants =
	    Where(lines, [&](const DebugLine& l) { return l.Start == tip && !(l.End == position); });
	ASSERT_EQ(slants.size(), 4u);
	// The size of the head is not fixed by this test. It is measured on the first slant, bounded
	// by the shaft's length of 4, and the other slants and the rim must then agree with it.
	const float slantLength = Vector3::Distance(tip, slants[0].End);
	const float headRadius = DistanceFromAxis(slants[0].End, tip, Vector3::forward);
	EXPECT_GT(slantLength, 0.0f);
	EXPECT_LT(slantLength, 4.0f);
	EXPECT_GT(headRadius, 0.0f);
	// The slant is the long side of a right triangle whose short sides are the head's radius and
	// its length along the axis.
	const float headLength = std::sqrt(slantLength * slantLength - headRadius * headRadius);
	for (const DebugLine& slant : slants) {
		EXPECT_NEAR(Vector3::Distance(tip, slant.End), slantLength, TOLERANCE);
		// Subtracting makes the head open back towards the position; one opening forwards would
		// have its rim at tip.z + headLength.
		EXPECT_NEAR(slant.End.z, tip.z - headLength, TOLERANCE);
	}
	const std::vector<DebugLine> rim =
	    Where(lines, [&](const DebugLine& l) { return !(l.Start == tip) && !(l.Start == position); });
	ExpectCircle(rim, tip - Vector3{0, 0, headLength}, Vector3::forward, headRadius);
	// One shaft, the slants and the rim must make up the whole arrow.
	EXPECT_EQ(lines.size(), 1 + slants.size() + rim.size());
	for (const DebugLine& line : lines) {
		EXPECT_EQ(line.Colour, Color::cyan);
		EXPECT_FALSE(line.DepthTest);
	}
}

// Start and End are the tips, so the core is shorter by one radius at each end: tips at y 0 and 4
// with radius 1 give a core from 1 to 3. On the slanted case, 0.5 along the diagonal is 0.35355 in
// x and in y. With length 1 and radius 1 no core is left, and it shrinks to the midpoint.
TEST(DebugExtensionsCapsule, EveryPointLiesOnTheCapsuleBetweenItsTips) {
	const struct Case {
		const char* Name;
		Vector3 Start;
		Vector3 End;
		float Radius;
		Vector3 CoreFrom; // the segment whose points all lie radius away from the surface
		Vector3 CoreTo;
	} cases[] = {
	    {"long", {0, 0, 0}, {0, 4, 0}, 1.0f, {0, 1, 0}, {0, 3, 0}},
	    {"reversed and slanted",
	     {2, 2, 0},
	     {0, 0, 0},
	     0.5f,
	     {1.64644661f, 1.64644661f, 0},
	     {0.35355339f, 0.35355339f, 0}},
	    {"shorter than its caps: a sphere", {0, 0, 0}, {0, 1, 0}, 1.0f, {0, 0.5f, 0}, {0, 0.5f, 0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		TestLoop loop;
		DebugExtensions::DebugCapsule(c.Start, c.End, Color::magenta, c.Radius);
		const std::vector<DebugLine> lines = Drawn();
		ASSERT_FALSE(lines.empty());
		const Vector3 core = c.CoreTo - c.CoreFrom;
		float lowest = 1e9f;
		float highest = -1e9f;
		const Vector3 axis = (c.End - c.Start).normalized();
		for (const DebugLine& line : lines) {
			// t marks the nearest point of the core. Clamping it to 0 to 1 measures cap points
			// from the core's end, and a core of no length uses t = 0 to avoid dividing by zero.
			for (const Vector3& point : {line.Start, line.End}) {
				const float t =
				    core.sqrMagnitude() == 0
				        ? 0.0f
				        : std::clamp(Vector3::Dot(point - c.CoreFrom, core) / core.sqrMagnitude(), 0.0f, 1.0f);
				EXPECT_NEAR(Vector3::Distance(point, c.CoreFrom + core * t), c.Radius, TOLERANCE);
				// Heights are taken along the axis from Start, so Start itself is at 0 and a
				// sphere that bulges past it is negative.
				lowest = std::min(lowest, Vector3::Dot(point - c.Start, axis));
				highest = std::max(highest, Vector3::Dot(point - c.Start, axis));
			}
		}
		const float coreMiddle = Vector3::Dot((c.CoreFrom + c.CoreTo) * 0.5f - c.Start, axis);
		// The long case has its middle at 2 and a reach of 1 + 1, so it spans 0 to 4. The sphere
		// has its middle at 0.5 and a reach of 0 + 1, so it spans -0.5 to 1.5, beyond both given
		// ends.
		const float reach = core.magnitude() * 0.5f + c.Radius;
		// Lying on the surface is not enough, since a single ring would pass that. The extremes
		// show that the caps are drawn right up to their tips.
		EXPECT_NEAR(lowest, coreMiddle - reach, TOLERANCE);
		EXPECT_NEAR(highest, coreMiddle + reach, TOLERANCE);
	}
}

TEST(DebugExtensionsDraw, DrawsTheSameShapesInTheGizmoColourForOneFrame) {
	const struct Case {
		const char* Name;
		std::function<void()> Debug;
		std::function<void()> Draw;
	} cases[] = {
	    {"point",
	     [] {
		     DebugExtensions::DebugPoint({1, 2, 3}, 0.5f);
	     },
	     [] {
		     DebugExtensions::DrawPoint({1, 2, 3}, 0.5f);
	     }},
	    {"bounds",
	     [] {
		     DebugExtensions::DebugBounds(Bounds{{1, 0, 0}, {1, 2, 3}});
	     },
	     [] {
		     DebugExtensions::DrawBounds(Bounds{{1, 0, 0}, {1, 2, 3}});
	     }},
	    {"local cube of a transform",
	     [] {
		     DebugExtensions::DebugLocalCube(Engine::Matrix4x4::Translate({0, 3, 0}), {1, 1, 2}, Vector3{0, 0, 1});
	     },
	     [] {
		     // The object is created when the case runs, inside that case's TestLoop, and not
		     // while the table is being built.
		     Engine::Transform& transform = Engine::SceneObject::Create().transform();
		     transform.SetPosition({0, 3, 0});
		     DebugExtensions::DrawLocalCube(transform, {1, 1, 2}, {0, 0, 1});
	     }},
	    {"local cube of a matrix",
	     [] {
		     DebugExtensions::DebugLocalCube(Engine::Matrix4x4::Scale({2, 1, 1}), {1, 1, 1});
	     },
	     [] {
		     DebugExtensions::DrawLocalCube(Engine::Matrix4x4::Scale({2, 1, 1}), {1, 1, 1});
	     }},
	    {"circle",
	     [] {
		     DebugExtensions::DebugCircle({0, 1, 0}, Vector3{1, 0, 0}, 2.0f);
	     },
	     [] {
		     DebugExtensions::DrawCircle({0, 1, 0}, {1, 0, 0}, 2.0f);
	     }},
	    {"circle about world up",
	     [] {
		     DebugExtensions::DebugCircle({0, 1, 0}, 2.0f);
	     },
	     [] {
		     DebugExtensions::DrawCircle({0, 1, 0}, 2.0f);
	     }},
	    {"cylinder",
	     [] {
		     DebugExtensions::DebugCylinder({0, 0, 0}, {1, 1, 1}, 0.5f);
	     },
	     [] {
		     DebugExtensions::DrawCylinder({0, 0, 0}, {1, 1, 1}, 0.5f);
	     }},
	    {"cone",
	     [] {
		     DebugExtensions::DebugCone({0, 0, 0}, Vector3{0, 0, 3}, 30.0f);
	     },
	     [] {
		     DebugExtensions::DrawCone({0, 0, 0}, {0, 0, 3}, 30.0f);
	     }},
	    {"cone about world up",
	     [] {
		     DebugExtensions::DebugCone({0, 0, 0}, 30.0f);
	     },
	     [] {
		     DebugExtensions::DrawCone({0, 0, 0}, 30.0f);
	     }},
	    {"arrow",
	     [] {
		     DebugExtensions::DebugArrow({0, 0, 0}, {3, 0, 0});
	     },
	     [] {
		     DebugExtensions::DrawArrow({0, 0, 0}, {3, 0, 0});
	     }},
	    {"capsule",
	     [] {
		     DebugExtensions::DebugCapsule({0, 0, 0}, {0, 0, 5}, 1.0f);
	     },
	     [] {
		     DebugExtensions::DrawCapsule({0, 0, 0}, {0, 0, 5}, 1.0f);
	     }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		TestLoop loop;
		DebugExtensions::SetGizmoColor(Color::magenta);
		c.Debug();
		const std::vector<DebugLine> expected = Drawn();
		// One step expires the Debug lines, so the list read after Draw holds only the second
		// family's lines; expected is a copy and stays.
		loop.Step(1);
		ASSERT_TRUE(DebugLines::Lines().empty());
		c.Draw();
		const std::vector<DebugLine> drawn = Drawn();
		ASSERT_EQ(drawn.size(), expected.size());
		for (size_t i = 0; i < drawn.size(); ++i) {
			// Compares by index, so the order and the direction of the segments must match too,
			// which is stricter than Joins.
			EXPECT_EQ(drawn[i].Start, expected[i].Start) << i;
			EXPECT_EQ(drawn[i].End, expected[i].End) << i;
			EXPECT_EQ(drawn[i].Colour, Color::magenta) << i;
			EXPECT_TRUE(drawn[i].DepthTest) << i;
		}
		loop.Step(1);
		EXPECT_TRUE(DebugLines::Lines().empty());
	}
}

TEST(DebugExtensionsDraw, GizmoColourStartsWhiteInEveryRun) {
	{
		// The inner block ends this loop before the next one is built, so the two runs follow each
		// other and the green set here has a chance to leak.
		TestLoop loop;
		DebugExtensions::SetGizmoColor(Color::green);
		DebugExtensions::DrawPoint({0, 0, 0});
		EXPECT_EQ(DebugLines::Lines().front().Colour, Color::green);
	}
	TestLoop loop;
	DebugExtensions::DrawPoint({0, 0, 0});
	ASSERT_EQ(DebugLines::Lines().size(), 3u);
	EXPECT_EQ(DebugLines::Lines().front().Colour, Color::white);
}
