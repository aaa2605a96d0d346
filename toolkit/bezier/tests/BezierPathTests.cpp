/*
 * Checks how a path component relates its curve to the transform of its scene object. In world
 * space the stored points are returned as they are and each sampling call computes a new result.
 * In local space points are converted on the way out and back on the way in, and the first sampled
 * result is kept and shared by later calls.
 */
#include "toolkit/bezier/BezierPath.h"

#include "BezierTestSupport.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/TestLoop.h"

namespace Tarvo::Bezier {
namespace {
using Engine::Vector3;
using Testing::ExpectNear;
using Testing::ExpectPoints;

// Position, rotation and scale are all non-trivial, so a conversion that skips one of them or
// applies them in the wrong order shows up in the expected coordinates.
class BezierPathTest : public ::testing::Test {
protected:
	// Moved by (10, 0, 0), turned 90 degrees about Y (local +x becomes world -z), scaled by 2.
	BezierPath& MakePath(const bool useWorldSpace) {
		Engine::SceneObject& object = Engine::SceneObject::Create("Path");
		object.transform().SetPosition(Vector3(10, 0, 0));
		object.transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
		object.transform().SetLocalScale(Vector3(2, 2, 2));
		BezierPath& path = object.AddComponent<BezierPath>();
		path.Curve().Points() = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)};
		// Pointing along +x, the normals visibly change under the rotation; up vectors would not.
		path.Curve().SetNormals({Vector3(1, 0, 0), Vector3(1, 0, 0)});
		path.SetUseWorldSpace(useWorldSpace);
		return path;
	}

	Engine::Testing::TestLoop m_Loop;
};

TEST_F(BezierPathTest, NewPathHoldsTheDefaultCurveInWorldSpace) {
	BezierPath& path = Engine::SceneObject::Create().AddComponent<BezierPath>();
	EXPECT_TRUE(path.UseWorldSpace());
	ExpectPoints(path.Curve().Points(),
	             {Vector3(-1, 0, 0), Vector3(-0.5f, 0.5f, 0), Vector3(0.5f, -0.5f, 0), Vector3(1, 0, 0)});
}

TEST_F(BezierPathTest, WorldSpacePathSamplesAfreshEveryCall) {
	BezierPath& path = MakePath(true);
	const std::shared_ptr<BezierPath::PointsData> first = path.CalculateEvenlySpacedPoints(0.9f, 10.0f);
	// The object's transform plays no part here, or the points would start at x = 10.
	ExpectPoints(first->Points, {Vector3(0, 0, 0), Vector3(0.9f, 0, 0), Vector3(1.8f, 0, 0), Vector3(2.7f, 0, 0)},
	             1e-3f);
	// The first sample gets the up vector although the curve's own normals are both +x; the later
	// ones follow the curve.
	ExpectPoints(first->Normals, {Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 0)});
	const std::shared_ptr<BezierPath::PointsData> second = path.CalculateEvenlySpacedPoints(0.7f, 10.0f);
	EXPECT_NE(first, second);
	EXPECT_EQ(second->Points.size(), 5u);
	ExpectNear(path.GetPointPosition(3), Vector3(3, 0, 0));
}

TEST_F(BezierPathTest, LocalPathConvertsOnceAndServesItsCacheForever) {
	BezierPath& path = MakePath(false);
	const std::shared_ptr<BezierPath::PointsData> first = path.CalculateEvenlySpacedPoints(0.7f, 10.0f);
	// Local x = 0, 0.7, ... 2.8 becomes world (10, 0, -2x).
	std::vector<Vector3> expected;
	// Spacing is measured before conversion, so the scale of 2 stretches 0.7 to 1.4 in the world.
	for (int i = 0; i < 5; ++i) {
		expected.emplace_back(10.0f, 0.0f, -1.4f * static_cast<float>(i));
	}
	ExpectPoints(first->Points, expected, 1e-3f);
	// Normals are only rotated: the first (straight up) stays up, local +x turns to world -z.
	ExpectNear(first->Normals[0], Vector3(0, 1, 0));
	// The length stays 1 despite the scale of 2.
	ExpectNear(first->Normals[1], Vector3(0, 0, -1));

	// Moving the object, editing the curve, switching to world space and asking for another
	// spacing all leave the cached result in use.
	path.transform().SetPosition(Vector3(-50, 0, 0));
	path.Curve()[3] = Vector3(30, 0, 0);
	path.SetUseWorldSpace(true);
	const std::shared_ptr<BezierPath::PointsData> second = path.CalculateEvenlySpacedPoints(2.0f, 3.0f);
	EXPECT_EQ(first, second);
	// Equal pointers alone would not reveal a cache rewritten in place, so the contents are
	// compared too.
	ExpectPoints(second->Points, expected, 1e-3f);
}

TEST_F(BezierPathTest, LocalPathConvertsPointsButNotTheCurveParameter) {
	BezierPath& path = MakePath(false);
	// Local (1, 0, 0) is scaled to 2, turned to (0, 0, -2) and then moved by 10 along x.
	ExpectNear(path.GetPointPosition(1), Vector3(10, 0, -2));
	const std::array<Vector3, 4> segment = path.GetPointsInSegment(0);
	ExpectNear(segment[3], Vector3(10, 0, -6));
	// Still in local coordinates: in the world the midpoint would be (10, 0, -3).
	ExpectNear(path.EvaluateBezier(0.5f), Vector3(1.5f, 0, 0));
	const std::vector<Vector3> inSegment = path.CalculateEvenlySpacedPointsInSegment(0);
	// The fixed local spacing of 0.1 doubles to 0.2 in the world.
	ExpectNear(inSegment[1], Vector3(10, 0, -0.2f), 1e-3f);

	// The split position is given in world coordinates and converted back before it is stored:
	// subtracting the position leaves (0, 0, -3), turning back gives (3, 0, 0), and halving gives
	// 1.5.
	path.SplitSegment(Vector3(10, 0, -3), 0);
	ExpectNear(path.Curve()[3], Vector3(1.5f, 0, 0));
}
} // namespace
} // namespace Tarvo::Bezier
