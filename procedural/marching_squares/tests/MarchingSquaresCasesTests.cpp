#include "procedural/marching_squares/MarchingSquaresGridChunk.h"

#include "PlateFixture.h"

#include <gtest/gtest.h>

#include <span>

namespace Tarvo::MarchingSquares {
namespace {
using Engine::Vector3;
using Testing::AddOns;
using Testing::MakePlate;
using Testing::PlateSettings;
using PlateCasesTest = Testing::PlateTest;

/// Twice the signed area of a triangle in the xy plane: negative when it winds clockwise seen from −z.
float Winding(const std::vector<Vector3>& v, const std::span<const int> t, const std::size_t i) {
	const Vector3& a = v[static_cast<std::size_t>(t[i])];
	const Vector3& b = v[static_cast<std::size_t>(t[i + 1])];
	const Vector3& c = v[static_cast<std::size_t>(t[i + 2])];
	return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

TEST_F(PlateCasesTest, EachOfTheSixteenCasesOnOneSquare) {
	// Corners P0 (1), P1 (2), P2 (4), P3 (8) of the plate's only square, 0.1 a side; inside corners hold 2, the others
	// 0, so every crossing sits half-way along its edge.
	const struct Case {
		int Index;
		int FaceTriangles;
		int WallQuads;
		float Area; // of the front face, in square steps
	} cases[] = {
	    {0, 0, 0, 0.0f},   {1, 1, 3, 0.125f},  {2, 1, 3, 0.125f},  {3, 2, 4, 0.5f},
	    {4, 1, 3, 0.125f}, {5, 2, 4, 0.5f},    {6, 2, 6, 0.25f},   {7, 3, 5, 0.875f},
	    {8, 1, 3, 0.125f}, {9, 2, 6, 0.25f},   {10, 2, 4, 0.5f},   {11, 3, 5, 0.875f},
	    {12, 2, 4, 0.5f},  {13, 3, 5, 0.875f}, {14, 3, 5, 0.875f}, {15, 2, 4, 1.0f},
	};
	MarchingSquaresGrid& grid = MakePlate(PlateSettings({0.1f, 0.1f}, 10, 5), AddOns::DepthAndBackFaces);
	ASSERT_EQ(grid.MapDimensions(), Engine::Vector2Int(2, 2));
	const MarchingSquaresGridChunk& chunk = *grid.GetChunk(0, 0);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Index);
		grid.SetVertex(0, 0, (c.Index & 1) ? 2.0f : 0.0f);
		grid.SetVertex(1, 0, (c.Index & 2) ? 2.0f : 0.0f);
		grid.SetVertex(0, 1, (c.Index & 4) ? 2.0f : 0.0f);
		grid.SetVertex(1, 1, (c.Index & 8) ? 2.0f : 0.0f);
		grid.RefreshAllChunks();
		grid.UpdateGrid();
		const std::vector<Vector3>& vertices = chunk.Mesh()->vertices();
		const std::span<const int> faces = chunk.Mesh()->GetIndices(0);
		const std::span<const int> walls = chunk.Mesh()->GetIndices(1);
		// Front faces at z = 0 and as many back faces at the depth z = 1.
		ASSERT_EQ(faces.size(), 6u * static_cast<std::size_t>(c.FaceTriangles));
		EXPECT_EQ(walls.size(), 6u * static_cast<std::size_t>(c.WallQuads));
		float front = 0.0f;
		float back = 0.0f;
		for (std::size_t i = 0; i < faces.size(); i += 3) {
			const float winding = Winding(vertices, faces, i);
			const bool isBack = vertices[static_cast<std::size_t>(faces[i])].z == 1.0f;
			EXPECT_TRUE(isBack ? winding > 0.0f : winding < 0.0f) << "triangle " << i / 3;
			(isBack ? back : front) += std::abs(winding) / 2.0f;
		}
		EXPECT_NEAR(front, c.Area * 0.01f, 1e-6f);
		EXPECT_NEAR(back, c.Area * 0.01f, 1e-6f);
		for (const int index : walls) {
			const float z = vertices[static_cast<std::size_t>(index)].z;
			EXPECT_TRUE(z == 0.0f || z == 1.0f);
			EXPECT_EQ(chunk.Mesh()->uv()[static_cast<std::size_t>(index)], Engine::Vector2::zero);
		}
	}
}

TEST_F(PlateCasesTest, FullSquaresDrawWallsOnlyOnThePlatesBorder) {
	// 4 × 4 squares of 0.125 (exact in binary): the 12 border squares get four walls each, the 4 inner ones none,
	// those on the right and top edges too, where the UV of their far corner reaches 1.
	const MarchingSquaresGrid& grid = MakePlate(PlateSettings({0.5f, 0.5f}, 8, 5), AddOns::Depth);
	const MarchingSquaresGridChunk& chunk = *grid.GetChunk(0, 0);
	EXPECT_EQ(chunk.Mesh()->GetIndices(1).size(), 12u * 4u * 6u);
	EXPECT_EQ(chunk.Mesh()->GetIndices(0).size(), 16u * 6u);
	EXPECT_FALSE(chunk.Mesh()->normals().empty());
	EXPECT_EQ(chunk.Mesh()->subMeshCount(), 2);
	// One UV space over the plate: the far corner reads (1, 1).
	const std::vector<Engine::Vector2>& uvs = chunk.Mesh()->uv();
	const float largest =
	    std::max_element(uvs.begin(), uvs.end(), [](const auto& a, const auto& b) { return a.x + a.y < b.x + b.y; })->x;
	EXPECT_FLOAT_EQ(largest, 1.0f);
}
} // namespace
} // namespace Tarvo::MarchingSquares
