/*
 * Checks the rail mesh, which is two tubes of five vertices a ring swept along a path, with one
 * list of triangles for each tube. The first tests give samples straight to BuildMesh and read
 * back its arrays, ComputeMesh then samples a Bezier path by itself, and at the end a model and
 * its copy are stepped in the loop and must hold the same mesh. The expected numbers rest on the
 * vertex order: tube, then ring, then place on the ring, so vertex k of ring r in tube t is at (t
 * x rings + r) x 5 + k.
 */
#include "game/brenk/RailMeshGenerator.h"

#include "toolkit/bezier/BezierPath.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
using Engine::Vector3;
using Mirrowick::Brenk::RailMeshGenerator;

// Compares each axis on its own within a tolerance, because the ring points come from sines and
// cosines and are not exact.
void ExpectNear(const Vector3& actual, const Vector3& expected, const float tolerance = 1e-4f) {
	EXPECT_NEAR(actual.x, expected.x, tolerance);
	EXPECT_NEAR(actual.y, expected.y, tolerance);
	EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// cos and sin of 72 and 288 degrees, the ring angles of vertices 1 and 4 at five per ring.
constexpr float COS72 = 0.309017f;
// At 288 degrees the cosine is the same and the sine changes its sign, so vertex 4 is written as
// COS72, -SIN72.
constexpr float SIN72 = 0.951057f;

class RailMeshTest : public testing::Test {
protected:
	// The generator has no path and no mesh filter, so it suits only the tests that call BuildMesh
	// themselves.
	RailMeshGenerator& Generator() { return Engine::SceneObject::Create("Rail").AddComponent<RailMeshGenerator>(); }

	Engine::Testing::TestLoop m_Loop;
	// One up vector for each of three samples.
	const std::vector<Vector3> m_Up{Vector3::up, Vector3::up, Vector3::up};
};

TEST_F(RailMeshTest, ThreeSamplesMakeTwoTubesOfThreeRings) {
	RailMeshGenerator& generator = Generator();
	generator.BuildMesh({Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 2)}, m_Up);

	// 2 tubes x 3 rings x 5 vertices = 30. Each tube has 2 gaps between rings x 5 quads x 6
	// indices = 60.
	ASSERT_EQ(generator.Positions().size(), 30u);
	ASSERT_EQ(generator.Normals().size(), 30u);
	ASSERT_EQ(generator.Triangles1().size(), 60u);
	ASSERT_EQ(generator.Triangles2().size(), 60u);
	// Tube 0 has radius 1 round the path, tube 1 radius 0.5 round the path 4 to the right.
	ExpectNear(generator.Positions()[0], Vector3(1, 0, 0));
	// Vertex 14 is 2 x 5 + 4: the last ring's vertex 4. Tube 1 begins right after it, at 15.
	ExpectNear(generator.Positions()[14], Vector3(COS72, -SIN72, 2));
	ExpectNear(generator.Positions()[15], Vector3(4.5f, 0, 0));
	ExpectNear(generator.Positions()[16], Vector3(4 + 0.5f * COS72, 0.5f * SIN72, 0));
	// The face normal between vertex 0 and the ring's vertex 4, pointing out of the tube.
	ExpectNear(generator.Normals()[0], Vector3(0.809017f, -0.587785f, 0));
	// The first quad joins vertices 0 and 1 of ring 0 to 5 and 6 of ring 1.
	EXPECT_EQ(std::vector<int32_t>(generator.Triangles1().begin(), generator.Triangles1().begin() + 6),
	          (std::vector<int32_t>{0, 1, 6, 0, 6, 5}));
	// The last quad closes the ring: vertex 4 is joined to vertex 0, that is 24 to 20 and 29 to
	// 25. Tube 1's indices count on from tube 0's 15 vertices, as both share one array.
	EXPECT_EQ(std::vector<int32_t>(generator.Triangles2().begin() + 54, generator.Triangles2().end()),
	          (std::vector<int32_t>{24, 20, 25, 24, 25, 29}));
}

TEST_F(RailMeshTest, FirstRingIsFramedByWorldForwardAndLaterRingsByTheirSegment) {
	RailMeshGenerator& generator = Generator();
	// A path along x tells the two framings apart; along z they would give the same right.
	generator.BuildMesh({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)}, m_Up);

	// Ring 0: right is world x whatever the path does; ring 1: right is cross(up, +x) = -z.
	ExpectNear(generator.Positions()[0], Vector3(1, 0, 0));
	ExpectNear(generator.Positions()[1], Vector3(COS72, SIN72, 0));
	ExpectNear(generator.Positions()[5], Vector3(1, 0, -1));
	ExpectNear(generator.Positions()[6], Vector3(1, SIN72, -COS72));
	// The second tube's offset of 4 follows each ring's own right: to x 4.5 on ring 0, to z -4.5
	// on ring 1.
	ExpectNear(generator.Positions()[15], Vector3(4.5f, 0, 0));
	ExpectNear(generator.Positions()[20], Vector3(1, 0, -4.5f));
}

TEST_F(RailMeshTest, DegenerateSamplesGiveFiniteOrZeroedArrays) {
	const struct Case {
		const char* Name;
		std::vector<Vector3> Points;
		std::size_t Vertices;
		std::size_t Indices;
	} cases[] = {
	    {"a doubled sample", {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 1), Vector3(0, 0, 2)}, 40, 90},
	    {"one sample", {Vector3(0, 0, 0)}, 10, 0},
	    {"no sample", {}, 0, 0},
	};
	// Four samples make 2 x 4 x 5 = 40 vertices and 3 x 5 x 6 = 90 indices a tube, the doubled
	// sample counted like any other. One sample still makes a ring for each tube but has no gap to
	// fill with triangles.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		RailMeshGenerator& generator = Generator();
		generator.BuildMesh(c.Points, std::vector<Vector3>(c.Points.size(), Vector3::up));
		ASSERT_EQ(generator.Positions().size(), c.Vertices);
		EXPECT_EQ(generator.Triangles1().size(), c.Indices);
		for (std::size_t i = 0; i < generator.Positions().size(); ++i) {
			const Vector3& p = generator.Positions()[i];
			const Vector3& n = generator.Normals()[i];
			// The doubled sample leaves a segment of length zero, and dividing by that length
			// would give NaN.
			EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "vertex " << i;
			EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z)) << "normal " << i;
			// Below two samples there is no segment to give a direction, and the vertices that
			// exist stay at zero.
			if (c.Points.size() < 2) {
				EXPECT_EQ(p, Vector3::zero);
			}
		}
	}
}

TEST_F(RailMeshTest, ComputedMeshEndsAtThePathsLastPointInTwoSubMeshes) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Rail");
	Tarvo::Bezier::BezierPath& path = object.AddComponent<Tarvo::Bezier::BezierPath>();
	// Evenly spaced control points on a line give a straight curve of even pace, so distance along
	// it equals z.
	path.Curve().Points() = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 2), Vector3(0, 0, 3)};
	path.Curve().SetNormals({Vector3::up, Vector3::up});
	RailMeshGenerator& generator = object.AddComponent<RailMeshGenerator>();
	generator.m_BezierPath = path;
	// 3 is no multiple of 0.7, so steps of this spacing alone would stop at 2.8.
	generator.m_BezierPointsSpacing = 0.7f;

	const std::shared_ptr<Engine::Mesh> mesh = generator.ComputeMesh();

	// Samples at 0, 0.7, 1.4, 2.1, 2.8, then the end point 3 appended: six rings a tube.
	ASSERT_EQ(mesh->vertexCount(), 2 * 6 * 5);
	ASSERT_EQ(mesh->subMeshCount(), 2);
	// Five gaps x 5 quads x 6 indices = 150.
	EXPECT_EQ(mesh->GetIndices(0).size(), 150u);
	EXPECT_EQ(mesh->GetIndices(1).size(), 150u);
	// Vertex 25 is the first of ring 5, the appended end ring.
	ExpectNear(mesh->vertices()[25], Vector3(1, 0, 3));
	EXPECT_NEAR(mesh->bounds().max().z, 3.0f, 1e-4f);
}

TEST_F(RailMeshTest, CopiesOfABrickModelShareOneMeshInTheModelsFrame) {
	Engine::SceneObject& model = Engine::SceneObject::Create("Brick");
	// Model and copy stand away from the origin and from each other, so a vertex in world space
	// would show in the last check.
	model.transform().SetPosition(Vector3(100, 0, 0));
	Tarvo::Bezier::BezierPath& path = model.AddComponent<Tarvo::Bezier::BezierPath>();
	path.SetUseWorldSpace(false);
	path.Curve().Points() = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 2), Vector3(0, 0, 3)};
	path.Curve().SetNormals({Vector3::up, Vector3::up});
	model.AddComponent<Engine::MeshFilter>();
	RailMeshGenerator& generator = model.AddComponent<RailMeshGenerator>();
	generator.m_BezierPath = path;
	generator.m_MeshFilter = model.GetComponent<Engine::MeshFilter>();
	generator.m_BezierPointsSpacing = 1.0f;

	Engine::SceneObject& copy = Engine::Object::Instantiate(model);
	copy.transform().SetPosition(Vector3(0, 0, 50));
	m_Loop.Step();

	const std::shared_ptr<Engine::Mesh>& shared = model.GetComponent<Engine::MeshFilter>()->sharedMesh();
	// Two filters without a mesh would also compare equal, so null is ruled out first.
	ASSERT_NE(shared, nullptr);
	EXPECT_EQ(copy.GetComponent<Engine::MeshFilter>()->sharedMesh(), shared);
	// In the model's own frame: the first vertex is one to the right of the curve's origin, wherever the copies are.
	ExpectNear(shared->vertices()[0], Vector3(1, 0, 0));
}
} // namespace
