/*
 * Checks the grid's sample values, digs, meshes, colliders and teardown on small plates. A full
 * sample holds 2 and a dig lowers it by its distance from the shape, so expected figures are
 * worked out in lattice steps, world distance times resolution. Digs change samples; the test that
 * compares meshes afterwards calls UpdateGrid first.
 */
#include "procedural/marching_squares/MarchingSquaresGrid.h"

#include "PlateFixture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <stdexcept>

namespace Tarvo::MarchingSquares {
namespace {
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Testing::AddOns;
using Testing::MakePlate;
using Testing::PlateSettings;
using Testing::PlateTriangles;
using PlateGridTest = Testing::PlateTest;

/// The world point of lattice position (x, y) on a plate of world size 1 × 1 at the origin, resolution 10.
Vector3 World(const float x, const float y) {
	// Lattice position divided by resolution, less half the plate's size: (5, 5) gives the origin
	// and (10, 10) gives (0.5, 0.5). Fractions let a dig be centred between samples.
	return {x / 10.0f - 0.5f, y / 10.0f - 0.5f, 0.0f};
}

TEST_F(PlateGridTest, AFullUnitPlateHoldsTwoHundredFortyTwo) {
	const MarchingSquaresGrid& grid = MakePlate(PlateSettings({1, 1}, 10, 5));
	// One world unit at resolution 10 is 10 steps and so 11 samples a side. Two chunks of 5 steps
	// cover them with 6 samples each, because row 5 and column 5 belong to both neighbours.
	EXPECT_EQ(grid.MapDimensions(), Vector2Int(11, 11));
	EXPECT_EQ(grid.ChunkArraySize(), Vector2Int(2, 2));
	EXPECT_EQ(grid.GetChunk(1, 1)->Offset(), Vector2Int(5, 5));
	EXPECT_EQ(grid.GetChunk(1, 1)->Size(), Vector2Int(6, 6));
	EXPECT_FLOAT_EQ(grid.TotalValue(), 242.0f);
	// Chunk (1, 0): centred 2.5 steps into its share, from the plate's middle.
	EXPECT_EQ(grid.GetChunk(1, 0)->transform().localPosition(), (Vector3{0.25f, -0.25f, 0.0f}));
}

TEST_F(PlateGridTest, RoundedCornersFadeOutsideTheCornerCircles) {
	Testing::Settings settings = PlateSettings({2, 1}, 10, 5);
	settings.RoundedRectangleRadius = 0.25f;
	const MarchingSquaresGrid& grid = MakePlate(settings);
	EXPECT_FLOAT_EQ(grid.GetVertex(0, 0), 0.5f); // r² / (2 × 0.25²)
	EXPECT_FLOAT_EQ(grid.GetVertex(20, 10), 0.5f);
	// The circle's centre is 0.25 in from both edges, so this sample is 0.15 away on each axis: 2
	// × 0.15² = 0.045, giving about 1.39.
	EXPECT_NEAR(grid.GetVertex(1, 1), 0.0625f / 0.045f, 1e-5f);
	EXPECT_FLOAT_EQ(grid.GetVertex(0, 5), 2.0f); // inside the cross
	EXPECT_FLOAT_EQ(grid.GetVertex(3, 0), 2.0f);
	float sum = 0.0f;
	for (int y = 0; y < 11; ++y) {
		for (int x = 0; x < 21; ++x) {
			sum += grid.GetVertex(x, y);
		}
	}
	EXPECT_NEAR(grid.TotalValue(), sum, 1e-3f);
	EXPECT_LT(grid.TotalValue(), 2.0f * 21.0f * 11.0f);
}

TEST_F(PlateGridTest, ADiskDigRemovesItsAreaOnceAndCountsIt) {
	MarchingSquaresGrid& grid = MakePlate(PlateSettings({1, 1}, 40, 8));
	// 8 steps about a point off the lattice: the carved profile min(d² / r², 2) takes 2π r² in all.
	const Vector3 center{0.0123f, -0.0071f, 0.0f};
	const float before = grid.TotalValue();
	const float removed = grid.Dig(center, 0.2f);
	// Full samples lose 2 − d² / r² out to d = √2 r, which integrates to 2π r². With r = 0.2 × 40
	// = 8 steps that is about 402, negative because Dig returns the change in the total.
	const double expected = -2.0 * std::numbers::pi * 64.0;
	EXPECT_NEAR(removed, expected, std::abs(expected) * 0.01);
	EXPECT_NEAR(grid.TotalValue(), before + removed, 0.01f);
	// A dig lowers a sample to the profile and no further, so repeating it changes nothing.
	EXPECT_FLOAT_EQ(grid.Dig(center, 0.2f), 0.0f);
	EXPECT_LT(grid.GetVertex(20, 20), 0.01f); // near the centre: empty
}

TEST_F(PlateGridTest, DigsUseTheRotationButNotTheScaleOfThePlate) {
	MarchingSquaresGrid& grid = MakePlate(PlateSettings({1, 1}, 10, 5));
	grid.transform().SetPosition({2.0f, 0.0f, 0.0f});
	grid.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f}); // local x now points along world y
	grid.transform().SetLocalScale({3.0f, 3.0f, 3.0f});
	// Local (0.3, 0) lies at world (2, 0.3): lattice (8, 5).
	grid.Dig({2.0f, 0.3f, 0.0f}, 0.01f);
	EXPECT_NEAR(grid.GetVertex(8, 5), 0.0f, 1e-3f);
	// Ignoring the turn would have carved this sample; applying the scale would have moved the
	// hole to lattice (6, 5).
	EXPECT_FLOAT_EQ(grid.GetVertex(5, 8), 2.0f);
}

TEST_F(PlateGridTest, MatterInsideADiskCountsTheRimAndOnlyValuesAboveTheThreshold) {
	MarchingSquaresGrid& grid = MakePlate(PlateSettings({1, 1}, 10, 5));
	// Radius 2 steps about the sample (5, 5): 13 samples lie within or on the circle.
	EXPECT_FLOAT_EQ(grid.GetMatterInsideDisk(World(5, 5), 0.2f, 1.0f), 13.0f);
	grid.SetVertex(5, 5, 0.5f);
	EXPECT_FLOAT_EQ(grid.GetMatterInsideDisk(World(5, 5), 0.2f, 1.0f), 12.0f);
	// Samples add their excess over the threshold: 2 − 1 = 1 each at threshold 1, but 12 × 2 + 0.5
	// = 24.5 at threshold 0.
	EXPECT_FLOAT_EQ(grid.GetMatterInsideDisk(World(5, 5), 0.2f, 0.0f), 24.5f);
}

TEST_F(PlateGridTest, ARectangleDigEmptiesItsTurnedOutline) {
	// At resolution 10 the 0.4 × 0.2 outline reaches 2 columns and 1 row from the centre, and the
	// quarter turn swaps the two.
	const struct Case {
		const char* Name;
		float Angle;
		int HalfWidth;  // emptied columns either side of the centre column
		int HalfHeight; // emptied rows either side of the centre row
	} cases[] = {{"upright", 0.0f, 2, 1}, {"a quarter turn", 90.0f, 1, 2}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		MarchingSquaresGrid& grid = MakePlate(PlateSettings({2, 2}, 10, 5));
		// A 0.4 × 0.2 rectangle about the sample (8, 8), far from the right and top edges.
		const float removed = grid.Dig(Vector3{0.8f, 0.8f, 0.0f} - Vector3{1.0f, 1.0f, 0.0f}, {0.4f, 0.2f}, c.Angle);
		int emptied = 0;
		for (int y = 0; y < 21; ++y) {
			for (int x = 0; x < 21; ++x) {
				const bool inside = std::abs(x - 8) <= c.HalfWidth && std::abs(y - 8) <= c.HalfHeight;
				if (inside) {
					EXPECT_NEAR(grid.GetVertex(x, y), 0.0f, 1e-5f) << x << ", " << y;
				}
				emptied += grid.GetVertex(x, y) < 0.5f ? 1 : 0; // the next ring holds 1, give or take the turn
			}
		}
		EXPECT_EQ(emptied, (2 * c.HalfWidth + 1) * (2 * c.HalfHeight + 1));
		// The surrounding ring loses matter too, so the total falls by more than the 15 × 2 = 30
		// the emptied samples held.
		EXPECT_LT(removed, -2.0f * static_cast<float>(emptied) + 0.001f);
	}
	// Half a step off the lattice: a sample 1.5 steps beyond the right edge keeps 1.5.
	MarchingSquaresGrid& grid = MakePlate(PlateSettings({2, 2}, 10, 5));
	grid.Dig(Vector3{0.85f, 0.8f, 0.0f} - Vector3{1.0f, 1.0f, 0.0f}, {0.4f, 0.2f}, 0.0f);
	// The centre is at lattice x = 8.5 and the edge at 10.5, so sample 12 is 1.5 outside and
	// sample 10 is inside.
	EXPECT_NEAR(grid.GetVertex(12, 8), 1.5f, 1e-5f);
	EXPECT_NEAR(grid.GetVertex(10, 8), 0.0f, 1e-5f);
}

TEST_F(PlateGridTest, DigsBesideAChunkSeamMeshAsOneChunkWould) {
	// A small disk whose search stops at the shared layer x = 5 but empties a sample on it.
	MarchingSquaresGrid& chunked = MakePlate(PlateSettings({1, 1}, 10, 5), AddOns::Depth, "Chunked");
	// Chunks of 10 steps make this plate a single chunk, the reference without seams.
	MarchingSquaresGrid& single = MakePlate(PlateSettings({1, 1}, 10, 10), AddOns::Depth, "Single");
	for (MarchingSquaresGrid* grid : {&chunked, &single}) {
		EXPECT_LT(grid->Dig(World(5.7f, 5.0f), 0.08f), 0.0f);
		grid->UpdateGrid();
	}
	// The sample is 0.7 steps from the centre of a 0.8-step disk: 0.49 / 0.64 is about 0.77.
	EXPECT_LT(chunked.GetVertex(5, 5), 1.0f);
	EXPECT_EQ(PlateTriangles(chunked, 0), PlateTriangles(single, 0));
	EXPECT_EQ(PlateTriangles(chunked, 1), PlateTriangles(single, 1));
}

TEST_F(PlateGridTest, TheColliderGetsTheFinishedMeshWallsIncluded) {
	const MarchingSquaresGrid& grid = MakePlate(PlateSettings({1, 1}, 10, 5), AddOns::Depth);
	const MarchingSquaresGridChunk* chunk = grid.GetChunk(0, 0);
	const Engine::MeshCollider* collider = chunk->GetComponent<Engine::MeshCollider>();
	ASSERT_NE(collider, nullptr);
	// Equal counts over both sub-meshes show that the collider did not get the mesh before its
	// walls were added.
	EXPECT_EQ(collider->sharedMesh().triangles.size(), chunk->Mesh()->triangles().size());
	EXPECT_GT(chunk->Mesh()->GetIndices(1).size(), 0u);

	Testing::Settings settings = PlateSettings({1, 1}, 10, 5);
	settings.AddCollider = false;
	const MarchingSquaresGrid& bare = MakePlate(settings);
	EXPECT_EQ(bare.GetChunk(0, 0)->GetComponent<Engine::MeshCollider>(), nullptr);
	EXPECT_EQ(bare.GetChunk(0, 0)->Mesh()->subMeshCount(), 1);
	EXPECT_TRUE(bare.GetChunk(0, 0)->Mesh()->normals().empty());
	EXPECT_EQ(bare.GetChunk(0, 0)->GetComponent<Engine::MeshRenderer>()->sharedMaterials().size(), 1u);
}

TEST_F(PlateGridTest, CenterFollowsThePlateUntilItIsUnloaded) {
	MarchingSquaresGrid& grid = MakePlate(PlateSettings({1, 2}, 10, 5));
	grid.transform().SetPosition({1.0f, 2.0f, 3.0f});
	const Vector3 center = grid.GetCenter();
	EXPECT_NEAR(center.x, 1.0f, 1e-5f);
	EXPECT_NEAR(center.y, 2.0f, 1e-5f);
	EXPECT_NEAR(center.z, 3.0f, 1e-5f);
	// Radius 5 reaches far past the plate: even the farthest corner falls to 1.25 / 25 = 0.05.
	// GetCenter then answers NaN, which callers have to test for.
	grid.Dig(grid.transform().position(), 5.0f); // everything
	grid.UpdateGrid();
	EXPECT_TRUE(std::isnan(grid.GetCenter().x));

	const Engine::Handle<MarchingSquaresGrid> handle = grid;
	// The chunk can still be read between Unload and the next step, so its cleared mesh is checked
	// before the loop runs and the handle after.
	const MarchingSquaresGridChunk& chunk = *grid.GetChunk(0, 0);
	grid.Unload();
	EXPECT_EQ(chunk.Mesh(), nullptr);
	EXPECT_FLOAT_EQ(grid.Dig(Vector3::zero, 0.1f), 0.0f);
	m_Loop.Step(1);
	EXPECT_FALSE(handle);
}

TEST_F(PlateGridTest, RefusesBadInputAndIndicesOutsideTheLattice) {
	Engine::Testing::LogCapture log;
	const MarchingSquaresGrid& refused = MakePlate(PlateSettings({1, -1}, 10, 5), AddOns::None, "Refused");
	EXPECT_FALSE(refused.IsInitialized());
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "\"Refused\""), 1);

	MarchingSquaresGrid& grid = MakePlate(PlateSettings({1, 1}, 10, 5));
	EXPECT_FLOAT_EQ(grid.Dig(Vector3::zero, 0.0f), 0.0f);
	EXPECT_FLOAT_EQ(grid.Dig(Vector3::zero, -1.0f), 0.0f);
	EXPECT_FLOAT_EQ(grid.Dig({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f}, 0.1f), 0.0f);
	EXPECT_FLOAT_EQ(grid.Dig(Vector3::zero, {0.0f, 0.2f}, 0.0f), 0.0f);
	EXPECT_FLOAT_EQ(grid.TotalValue(), 242.0f);
	EXPECT_FLOAT_EQ(grid.GetVertex(5, 5), 2.0f);
	// One warning for each refused dig above: zero radius, negative radius, NaN centre, zero
	// width. The count is taken before the dig that misses the plate.
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "nothing dug"), 4);
	EXPECT_FLOAT_EQ(grid.Dig({9.0f, 9.0f, 0.0f}, 0.1f), 0.0f); // misses the plate

	// Caught by hand because EXPECT_THROW checks the type alone, and the message must name the
	// index. Index 11 is one past the last.
	try {
		(void)grid.GetVertex(11, 0);
		FAIL() << "no exception";
	} catch (const std::out_of_range& e) {
		EXPECT_NE(std::string(e.what()).find("(11, 0)"), std::string::npos);
	}
	EXPECT_THROW(grid.SetVertex(0, -1, 1.0f), std::out_of_range);
}
} // namespace
} // namespace Tarvo::MarchingSquares
