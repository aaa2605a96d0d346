/*
 * Checks a marching-cubes grid from layout to unloading: sample and chunk counts, hand-worked edit
 * values, closed meshes and refused calls. The fixture configures and initialises grids, tests
 * edit them, and UpdateGrid has to run before an edit shows in the meshes. Meshes are compared as
 * welded triangles in the grid's frame, so grids cut into different chunks can be matched, and an
 * open-edge count of 0 means the surface is closed.
 */
#include "procedural/marching_cubes/MarchingCubesGrid.h"

#include "GridMeshes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "procedural/marching_cubes/MarchingCubesGridChunk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace Tarvo::MarchingCubes {
namespace {
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Testing::LogCapture;
using Testing::GridTriangles;
using Testing::OpenEdges;
using Settings = MarchingCubesGrid::Settings;

Settings GridSettings(const Vector3& worldSize, const int resolution, const int chunkSize,
                      const MarchingCubesGrid::GridMode mode = MarchingCubesGrid::GridMode::Full) {
	Settings settings;
	settings.WorldSize = worldSize;
	settings.Resolution = resolution;
	settings.MaxChunkSize = chunkSize;
	settings.Mode = mode;
	return settings;
}

class MarchingCubesGridTest : public ::testing::Test {
protected:
	// Configure has to come before Initialize, which builds the lattice and chunks from the
	// settings. A refused layout still returns the grid, so a test can look at it.
	MarchingCubesGrid& MakeGrid(const Settings& settings, const char* name = "Grid") {
		MarchingCubesGrid& grid = Engine::SceneObject::Create(name).AddComponent<MarchingCubesGrid>();
		grid.Configure(settings);
		grid.Initialize();
		return grid;
	}

	/// The world point of a lattice position of a grid of world size 1 at the origin, resolution 10.
	static Vector3 World(const float x, const float y, const float z) {
		return Vector3{x, y, z} / 10.0f - Vector3{0.5f, 0.5f, 0.5f};
	}

	// Flattens the field with x running fastest, so two snapshots of one grid can be compared
	// sample by sample.
	static std::vector<float> Samples(const MarchingCubesGrid& grid) {
		std::vector<float> samples;
		const Vector3Int n = grid.MapDimensions();
		for (int z = 0; z < n.z; ++z) {
			for (int y = 0; y < n.y; ++y) {
				for (int x = 0; x < n.x; ++x) {
					samples.push_back(grid.GetVertex(x, y, z));
				}
			}
		}
		return samples;
	}

	Engine::Testing::TestLoop m_Loop{0.02f};
};

// Samples are cells + 1, and neighbouring chunks share a layer: 10 cells in chunks of 5 give 11
// samples and two chunks of 6. The 3.00005 and 3.0002 cases bracket the tolerance below which a
// sliver of a cell is dropped instead of rounded up.
TEST_F(MarchingCubesGridTest, LaysOutSamplesAndChunksFromSizeResolutionAndChunkSize) {
	using B = MarchingCubesGrid::BorderCase;
	const struct Case {
		const char* Name;
		Vector3 WorldSize;
		int Resolution;
		int ChunkSize;
		Vector3Int Samples;
		Vector3Int Chunks;
		// The last chunk along x: its offset, size and flags.
		int LastOffsetX;
		Vector3Int LastSize;
		int LastFlags;
	} cases[] = {
	    {"unit box", {1, 1, 1}, 10, 5, {11, 11, 11}, {2, 2, 2}, 5, {6, 6, 6}, B::X | B::MY | B::MZ},
	    {"3.00005 cells are 3",
	     {0.300005f, 1, 1},
	     10,
	     5,
	     {4, 11, 11},
	     {1, 2, 2},
	     0,
	     {4, 6, 6},
	     B::MX | B::X | B::MY | B::MZ},
	    {"3.0002 cells are 4",
	     {0.30002f, 1, 1},
	     10,
	     5,
	     {5, 11, 11},
	     {1, 2, 2},
	     0,
	     {5, 6, 6},
	     B::MX | B::X | B::MY | B::MZ},
	    {"a short last chunk",
	     {1.2f, 0.5f, 0.1f},
	     10,
	     5,
	     {13, 6, 2},
	     {3, 1, 1},
	     10,
	     {3, 6, 2},
	     B::X | B::MY | B::Y | B::MZ | B::Z},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		MarchingCubesGrid& grid = MakeGrid(GridSettings(c.WorldSize, c.Resolution, c.ChunkSize));
		EXPECT_EQ(grid.MapDimensions(), c.Samples);
		EXPECT_EQ(grid.ChunkArraySize(), c.Chunks);
		const MarchingCubesGridChunk* first = grid.GetChunk(0, 0, 0);
		ASSERT_NE(first, nullptr);
		EXPECT_EQ(first->Offset(), Vector3Int(0, 0, 0));
		EXPECT_NE(first->BorderCase() & B::MX, 0);
		// The short case has 12 cells in chunks of 5, so the last chunk starts at 10 and has 2
		// cells, or 3 samples.
		const MarchingCubesGridChunk* last = grid.GetChunk(c.Chunks.x - 1, 0, 0);
		ASSERT_NE(last, nullptr);
		EXPECT_EQ(last->Offset(), Vector3Int(c.LastOffsetX, 0, 0));
		EXPECT_EQ(last->Size(), c.LastSize);
		// This chunk is first along y and z, so it carries MY and MZ; it gets MX, Y or Z as well
		// just where that axis has a single chunk.
		EXPECT_EQ(last->BorderCase(), c.LastFlags);
		EXPECT_EQ(grid.transform().childCount(), c.Chunks.x * c.Chunks.y * c.Chunks.z);
	}
}

TEST_F(MarchingCubesGridTest, ChunksAreChildObjectsWithTheParentsLayerMaterialAndShadows) {
	Engine::SceneObject& object = Engine::SceneObject::Create("Grid");
	// Chunks copy the layer while they initialise, so it has to be set before the grid wakes.
	object.SetLayer(7);
	// Inactive so that the component does not wake before Configure has passed the settings on.
	object.SetActive(false);
	MarchingCubesGrid& grid = object.AddComponent<MarchingCubesGrid>();
	Settings settings = GridSettings({1, 1, 1}, 10, 5);
	settings.AutoInitialize = true;
	settings.Material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
	settings.Shadows = Engine::ShadowCastingMode::TwoSided;
	grid.Configure(settings);
	object.SetActive(true); // wakes the grid, which initialises itself
	ASSERT_TRUE(grid.IsInitialized());
	for (int i = 0; i < object.transform().childCount(); ++i) {
		Engine::SceneObject& chunk = object.transform().GetChild(i)->sceneObject();
		EXPECT_EQ(chunk.name(), "Chunk");
		EXPECT_EQ(chunk.layer(), 7);
		const Engine::MeshRenderer* renderer = chunk.GetComponent<Engine::MeshRenderer>();
		ASSERT_NE(renderer, nullptr);
		EXPECT_EQ(renderer->sharedMaterial(), settings.Material);
		EXPECT_EQ(renderer->shadowCastingMode(), Engine::ShadowCastingMode::TwoSided);
		EXPECT_NE(chunk.GetComponent<Engine::MeshCollider>(), nullptr);
		EXPECT_FALSE(chunk.GetComponent<Engine::MeshCollider>()->sharedMesh().triangles.empty());
	}
	// Chunk (1, 0, 1): offset (5, 0, 5), six samples a side, centred at (7.5, 2.5, 7.5) steps.
	const MarchingCubesGridChunk* chunk = grid.GetChunk(1, 0, 1);
	EXPECT_EQ(chunk->transform().localPosition(), (Vector3{0.75f, 0.25f, 0.75f}));
}

TEST_F(MarchingCubesGridTest, AChunkWithoutSurfaceTakesNoPartInPhysicsUntilDug) {
	// 15 cells in chunks of 5 make three chunks an axis; chunk (1, 1, 1) touches no face of the
	// box, so a full field gives it no triangles.
	MarchingCubesGrid& grid = MakeGrid(GridSettings({1, 1, 1}, 15, 5));
	const MarchingCubesGridChunk& inner = *grid.GetChunk(1, 1, 1);
	const Engine::MeshCollider& collider = *inner.GetComponent<Engine::MeshCollider>();
	EXPECT_TRUE(inner.Mesh()->triangles().empty());
	EXPECT_FALSE(collider.enabled());
	EXPECT_TRUE(grid.GetChunk(0, 0, 0)->GetComponent<Engine::MeshCollider>()->enabled());
	// 1.5 steps about lattice point (7.5, 7.5, 7.5), well within the inner chunk's samples 5 to
	// 10.
	grid.Dig(Vector3::zero, 0.1f);
	grid.UpdateGrid();
	EXPECT_FALSE(inner.Mesh()->triangles().empty());
	EXPECT_TRUE(collider.enabled());
}

TEST_F(MarchingCubesGridTest, AFullGridIsAClosedBoxOnItsOuterSampleLayers) {
	const MarchingCubesGrid& grid = MakeGrid(GridSettings({1, 1, 1}, 10, 5));
	const std::vector<Testing::Triangle> triangles = GridTriangles(grid);
	ASSERT_FALSE(triangles.empty());
	// Cubes along the box's edges and corners also emit triangles, but their points fall together
	// on outer samples and GridTriangles drops them, so the surface still closes.
	EXPECT_EQ(OpenEdges(triangles), 0);
	// Six faces of 10 × 10 squares, two triangles each, and nothing inside.
	EXPECT_EQ(triangles.size(), 6u * 100u * 2u);
	for (const Testing::Triangle& t : triangles) {
		for (const Testing::Key& k : t) {
			// Weld counts ten-thousandths, so 5000 is the face at 0.5.
			const bool onFace = std::abs(k[0]) == 5000 || std::abs(k[1]) == 5000 || std::abs(k[2]) == 5000;
			ASSERT_TRUE(onFace);
			ASSERT_LE(std::max({std::abs(k[0]), std::abs(k[1]), std::abs(k[2])}), 5000);
		}
	}
}

TEST_F(MarchingCubesGridTest, ARoundedGridReachesBeyondItsLayersAndShrinksItsScale) {
	Settings settings = GridSettings({1, 1, 1}, 10, 5);
	settings.RoundedRectangleRadius = 0.1f;
	const MarchingCubesGrid& grid = MakeGrid(settings);
	EXPECT_NEAR(grid.transform().localScale().x, 0.9f, 1e-6f);
	EXPECT_NEAR(grid.transform().localScale().z, 0.9f, 1e-6f);
	// These points are in the grid's frame, before its scale of 0.9, so the distance is checked
	// against the unscaled box.
	const std::vector<Testing::Triangle> triangles = GridTriangles(grid);
	EXPECT_EQ(OpenEdges(triangles), 0);
	// (1 − 2) / (0.45 − 2) = 0.645 of a step beyond the outer layer at 0.5.
	long farthest = 0;
	// Crossings lie on lattice edges, and each edge runs along one axis, so a point can pass the
	// outer layer along one axis at most.
	bool cutCorner = false;
	for (const Testing::Triangle& t : triangles) {
		for (const Testing::Key& k : t) {
			farthest = std::max({farthest, std::abs(k[0]), std::abs(k[1]), std::abs(k[2])});
			cutCorner = cutCorner || (std::abs(k[0]) > 5000 && std::abs(k[1]) > 5000);
		}
	}
	EXPECT_NEAR(static_cast<double>(farthest), 5645.16, 1.0);
	EXPECT_FALSE(cutCorner) << "edges are bevelled: no vertex lies beyond two faces at once";
}

TEST_F(MarchingCubesGridTest, DigAndFillWriteTheValuesWorkedByHand) {
	MarchingCubesGrid& full = MakeGrid(GridSettings({1, 1, 1}, 10, 5));
	// Radius 2 steps about the lattice point (5, 5, 5): p = d² / 4, searched to 2.4 steps.
	EXPECT_TRUE(full.Dig(World(5, 5, 5), 0.2f));
	EXPECT_FLOAT_EQ(full.GetVertex(5, 5, 5), 0.0f);
	EXPECT_FLOAT_EQ(full.GetVertex(6, 5, 5), 0.25f);
	EXPECT_FLOAT_EQ(full.GetVertex(7, 5, 5), 1.0f); // on the sphere: still inside
	// Outside the radius but within the search: (4 + 1) / 4 = 1.25 is below the old 2 and is
	// written.
	EXPECT_FLOAT_EQ(full.GetVertex(7, 6, 5), 1.25f);
	EXPECT_FLOAT_EQ(full.GetVertex(7, 7, 5), 2.0f); // p = 2 is not below the old value
	EXPECT_FLOAT_EQ(full.GetVertex(8, 5, 5), 2.0f); // 3 steps: not visited
	EXPECT_FLOAT_EQ(full.GetVertexValue(6, 5, 5), 0.0f);
	EXPECT_FLOAT_EQ(full.GetVertexValue(7, 5, 5), 1.0f);
	const std::vector<float> once = Samples(full);
	full.Dig(World(5, 5, 5), 0.2f);
	EXPECT_EQ(Samples(full), once);

	MarchingCubesGrid& empty = MakeGrid(GridSettings({1, 1, 1}, 10, 5, MarchingCubesGrid::GridMode::Empty));
	EXPECT_TRUE(empty.Fill(World(5, 5, 5), 0.2f));
	EXPECT_FLOAT_EQ(empty.GetVertex(5, 5, 5), 2.0f);
	EXPECT_FLOAT_EQ(empty.GetVertex(6, 5, 5), 1.75f);
	EXPECT_FLOAT_EQ(empty.GetVertex(7, 5, 5), 1.0f);
	EXPECT_FLOAT_EQ(empty.GetVertex(6, 6, 6), 1.25f);
	EXPECT_FLOAT_EQ(empty.GetVertex(7, 6, 5), 0.75f); // solid only within the radius
	EXPECT_FLOAT_EQ(empty.GetVertex(3, 5, 5), 1.0f);
	EXPECT_FLOAT_EQ(empty.GetVertex(7, 7, 5), 0.0f);
	EXPECT_FLOAT_EQ(empty.GetVertex(5, 5, 8), 0.0f);
	// Outside the lattice: the lowest float, or 0.45 on a rounded grid.
	EXPECT_EQ(empty.GetVertex(-1, 0, 0), std::numeric_limits<float>::lowest());
	EXPECT_EQ(empty.GetVertex(0, 11, 0), std::numeric_limits<float>::lowest());
}

TEST_F(MarchingCubesGridTest, EditsFollowTheWorldPositionButNotRotationOrScale) {
	MarchingCubesGrid& grid = MakeGrid(GridSettings({1, 1, 1}, 10, 5));
	grid.transform().SetPosition({3.0f, 0.0f, 0.0f});
	grid.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
	grid.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
	// A radius of half a step changes just this sample: the nearest neighbours would get p = 1 /
	// 0.25 = 4, above their value of 2.
	grid.Dig(Vector3{3.0f, 0.0f, 0.0f} + World(2, 5, 5), 0.05f);
	EXPECT_NEAR(grid.GetVertex(2, 5, 5), 0.0f, 1e-6f);
	// (5, 5, 2) lies the same 3 steps from the centre but along z, where a quarter turn about y
	// could have taken the dig.
	EXPECT_FLOAT_EQ(grid.GetVertex(5, 5, 2), 2.0f);
}

TEST_F(MarchingCubesGridTest, MatterInASphereMatchesItsVolume) {
	// 10 steps about a point off the lattice.
	MarchingCubesGrid& grid = MakeGrid(GridSettings({1, 1, 1}, 40, 10));
	const Vector3 center{0.013f, -0.021f, 0.007f};
	const float radius = 0.25f;
	// Each sample stands for one cubic step, so a ball of 10 steps should hold about 4189 samples;
	// 1% allows for the uneven rim.
	const double volume = 4.0 / 3.0 * std::numbers::pi * std::pow(10.0, 3.0);
	EXPECT_NEAR(grid.GetValueInsideSphere(center, radius), volume, volume * 0.01);
	EXPECT_NEAR(grid.GetNormalizedValueInsideSphere(center, radius), volume / (41.0 * 41.0 * 41.0),
	            volume * 0.01 / (41.0 * 41.0 * 41.0));
	grid.Dig(center, radius);
	EXPECT_FLOAT_EQ(grid.GetValueInsideSphere(center, radius), 0.0f);
}

TEST_F(MarchingCubesGridTest, DigsBesideAChunkSeamMeshAsOneChunkWould) {
	// Two digs either side of the layer x = 5 shared by chunks 0 and 1: the second changes samples on that layer
	// only, and the first left an open edge from x = 4 onto it, inside chunk 0.
	const Vector3 first = World(3.0f, 5.2f, 5.1f);
	const Vector3 second = World(6.9f, 5.2f, 5.1f);
	MarchingCubesGrid& chunked = MakeGrid(GridSettings({1, 1, 1}, 10, 5), "Chunked");
	MarchingCubesGrid& single = MakeGrid(GridSettings({1, 1, 1}, 10, 10), "Single");
	for (MarchingCubesGrid* grid : {&chunked, &single}) {
		// Searches 1.8 steps from x = 3, so samples 1 to 4; the layer at 5 is left alone.
		grid->Dig(first, 0.15f);
		// Updating between the digs matters: with one update at the end, chunk 0 would be remeshed
		// on account of the first dig, and a missed mark from the second would not show.
		grid->UpdateGrid();
		// Lowers sample (5, 5, 5) from 2 to about 3.66 / 2.25 = 1.63: still solid, but the
		// crossing on the edge from x = 4 moves.
		grid->Dig(second, 0.15f);
		grid->UpdateGrid();
	}
	const std::vector<Testing::Triangle> seamed = GridTriangles(chunked);
	EXPECT_EQ(OpenEdges(seamed), 0);
	EXPECT_EQ(seamed, GridTriangles(single));
}

TEST_F(MarchingCubesGridTest, AnEditIsMeshedOnlyOnUpdateGrid) {
	MarchingCubesGrid& grid = MakeGrid(GridSettings({1, 1, 1}, 10, 5));
	const std::vector<Testing::Triangle> box = GridTriangles(grid);
	grid.Dig(World(5, 5, 5), 0.2f);
	EXPECT_EQ(GridTriangles(grid), box);
	grid.UpdateGrid();
	const std::vector<Testing::Triangle> dug = GridTriangles(grid);
	EXPECT_GT(dug.size(), box.size());
	EXPECT_EQ(OpenEdges(dug), 0);

	grid.Reverse();
	EXPECT_FLOAT_EQ(grid.GetVertex(0, 0, 0), 0.0f);
	EXPECT_FLOAT_EQ(grid.GetVertex(5, 5, 5), 2.0f);
	grid.UpdateGrid();
	EXPECT_EQ(GridTriangles(grid), dug); // Reverse marks nothing
	// Without this call UpdateGrid would find no chunk to remesh.
	grid.RefreshAllChunks();
	grid.UpdateGrid();
	EXPECT_NE(GridTriangles(grid), dug);
}

TEST_F(MarchingCubesGridTest, CenterIsNotANumberUntilAChunkHasAMesh) {
	MarchingCubesGrid& grid = MakeGrid(GridSettings({1, 1, 1}, 10, 5, MarchingCubesGrid::GridMode::Empty));
	// No chunk has a triangle yet, so there is nothing to take a centre from.
	EXPECT_TRUE(std::isnan(grid.GetCenter().x));
	grid.transform().SetPosition({1.0f, 2.0f, 3.0f});
	// The ball is symmetric about the grid's new position, so the centre of its mesh has to match
	// that world point.
	grid.Fill({1.0f, 2.0f, 3.0f}, 0.2f);
	grid.UpdateGrid();
	const Vector3 center = grid.GetCenter();
	EXPECT_NEAR(center.x, 1.0f, 1e-4f);
	EXPECT_NEAR(center.y, 2.0f, 1e-4f);
	EXPECT_NEAR(center.z, 3.0f, 1e-4f);
}

TEST_F(MarchingCubesGridTest, RefusesBadLayoutsAndCallsOutsideItsLife) {
	const struct Case {
		const char* Name;
		Settings Layout;
	} refused[] = {
	    {"resolution 0", GridSettings({1, 1, 1}, 0, 5)},
	    {"chunk size 0", GridSettings({1, 1, 1}, 10, 0)},
	    {"flat box", GridSettings({1, 0, 1}, 10, 5)},
	    {"negative box", GridSettings({1, 1, -1}, 10, 5)},
	};
	for (const Case& c : refused) {
		SCOPED_TRACE(c.Name);
		LogCapture log;
		MarchingCubesGrid& grid = MakeGrid(c.Layout, "Refused");
		EXPECT_FALSE(grid.IsInitialized());
		// The log is captured anew for each case, so one error naming the grid is expected, not a
		// running total.
		EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "\"Refused\""), 1);
		EXPECT_TRUE(grid.Dig(Vector3::zero, 0.1f));
		EXPECT_EQ(grid.GetValueInsideSphere(Vector3::zero, 1.0f), 0.0f);
		grid.UpdateGrid();
		EXPECT_EQ(grid.transform().childCount(), 0);
	}

	LogCapture log;
	MarchingCubesGrid& grid = MakeGrid(GridSettings({1, 1, 1}, 10, 5));
	const std::vector<float> before = Samples(grid);
	for (const float radius : {0.0f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
		EXPECT_TRUE(grid.Dig(Vector3::zero, radius));
		EXPECT_TRUE(grid.Fill(Vector3::zero, radius));
	}
	EXPECT_TRUE(grid.Dig({std::numeric_limits<float>::infinity(), 0.0f, 0.0f}, 0.1f));
	EXPECT_EQ(Samples(grid), before);
	// Three radii for Dig and Fill make 6 warnings, and the infinite centre makes the seventh.
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "nothing edited"), 7);

	const Engine::Handle<MarchingCubesGrid> handle = grid;
	grid.Unload();
	// The chunk object still exists here; the grid's handle goes empty after the next loop step.
	EXPECT_EQ(grid.GetChunk(0, 0, 0)->Mesh(), nullptr);
	EXPECT_TRUE(grid.Dig(Vector3::zero, 0.1f));
	EXPECT_EQ(grid.GetValueInsideSphere(Vector3::zero, 1.0f), 0.0f);
	m_Loop.Step(1);
	EXPECT_FALSE(handle);
}

TEST_F(MarchingCubesGridTest, ACopyCarriesTheSettingsButNotTheField) {
	MarchingCubesGrid& grid = MakeGrid(GridSettings({1, 1, 1}, 10, 5));
	MarchingCubesGrid& copy = *Engine::Object::Instantiate(grid);
	EXPECT_FALSE(copy.IsInitialized());
	EXPECT_EQ(copy.WorldSize(), grid.WorldSize());
	{
		LogCapture quiet;
		// The copy has no field until Initialize, so this dig is refused and the original has to
		// keep its 2.
		copy.Dig(World(5, 5, 5), 0.2f);
	}
	EXPECT_FLOAT_EQ(grid.GetVertex(5, 5, 5), 2.0f);
}

TEST_F(MarchingCubesGridTest, AnUnknownModeStopsTheReset) {
	Settings settings = GridSettings({1, 1, 1}, 10, 5);
	// 2 is a value the reset has no mode for.
	settings.Mode = static_cast<MarchingCubesGrid::GridMode>(2);
	// MakeGrid is not used because it calls Initialize itself, and the throw has to happen inside
	// the try block.
	MarchingCubesGrid& grid = Engine::SceneObject::Create("Grid").AddComponent<MarchingCubesGrid>();
	grid.Configure(settings);
	try {
		grid.Initialize();
		FAIL() << "no exception";
	} catch (const std::exception& e) {
		EXPECT_STREQ(e.what(), "[Marching Cubes] Unexpected Grid Mode");
	}
}
} // namespace
} // namespace Tarvo::MarchingCubes
