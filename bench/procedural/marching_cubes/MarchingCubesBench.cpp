/*
 * Measures the stages of re-meshing a marching cubes chunk, and a complete dig on a grid of many
 * chunks. The stage benchmarks each build a DugChunk, whose constructor digs a sphere and updates
 * the grid, then repeat one stage on that unchanging field. ReferenceTriangulation walks the same
 * field through the public grid accessors, giving a time and a triangle count to set beside the
 * chunk's own. The dig benchmark changes its field every round and so has to restore it outside
 * the timing.
 */
#include "MarchingCubesTables.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestLoop.h"
#include "procedural/marching_cubes/MarchingCubesGrid.h"
#include "procedural/marching_cubes/MarchingCubesGridChunk.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {
using Engine::Vector3;
using Tarvo::MarchingCubes::MarchingCubesGrid;
using Tarvo::MarchingCubes::MarchingCubesGridChunk;
using Tarvo::MarchingCubes::MarchingCubesTables;

// Settings have to be in place before Initialize, so every grid here is configured first. The grid
// belongs to the scene object created for it; callers only hold a reference.
MarchingCubesGrid& MakeGrid(const Vector3& worldSize, const int resolution, const int chunkSize) {
	MarchingCubesGrid& grid = Engine::SceneObject::Create("Grid").AddComponent<MarchingCubesGrid>();
	MarchingCubesGrid::Settings settings;
	settings.WorldSize = worldSize;
	settings.Resolution = resolution;
	settings.MaxChunkSize = chunkSize;
	grid.Configure(settings);
	grid.Initialize();
	return grid;
}

/// One chunk of 32 cells a side (33³ samples, every border flagged) around a dug sphere.
struct DugChunk {
	// Members are initialised in the order they are declared: the loop exists before the grid is
	// created, and the grid before its chunk is fetched. Reordering them would break this.
	Engine::Testing::TestLoop Loop{0.02f};
	MarchingCubesGrid& Grid = MakeGrid({1, 1, 1}, 32, 32);
	MarchingCubesGridChunk& Chunk = *Grid.GetChunk(0, 0, 0);
	DugChunk() {
		Grid.Dig({0.05f, -0.03f, 0.02f}, 0.3f);
		Grid.UpdateGrid();
	}
};

// The same field, tables and unshared output as the chunk, written as the plainest loop: the bar the chunk's own
// triangulation is held to (at most 1.25 times this).
void ReferenceTriangulation(const MarchingCubesGrid& grid, std::vector<Vector3>& vertices,
                            std::vector<int>& triangles) {
	const MarchingCubesTables& tables = MarchingCubesTables::Get();
	vertices.clear();
	triangles.clear();
	const Engine::Vector3Int n = grid.MapDimensions();
	// This is the cell size of DugChunk's grid, one unit over 32 cells. A grid of another size or
	// resolution would give misplaced vertices here.
	const float step = 1.0f / 32.0f;
	// Cells start one before the first sample, so the cells across the border are visited too.
	// GetVertex is therefore also asked for coordinates outside the map, such as -1.
	for (int z = -1; z < n.z; ++z) {
		for (int y = -1; y < n.y; ++y) {
			for (int x = -1; x < n.x; ++x) {
				std::array<float, 8> v{};
				std::array<Vector3, 8> p{};
				int index = 0;
				for (int k = 0; k < 8; ++k) {
					const Engine::Vector3Int& d = MarchingCubesTables::CORNERS[static_cast<std::size_t>(k)];
					v[static_cast<std::size_t>(k)] = grid.GetVertex(x + d.x, y + d.y, z + d.z);
					p[static_cast<std::size_t>(k)] =
					    Vector3{static_cast<float>(x + d.x), static_cast<float>(y + d.y), static_cast<float>(z + d.z)} *
					    step;
					// Bit k is set when corner k has reached the surface value 1. With only
					// corners 0 and 3 at or above it, the index is 1 | 8 = 9.
					index |= (v[static_cast<std::size_t>(k)] >= 1.0f ? 1 : 0) << k;
				}
				std::array<Vector3, 12> e{};
				for (int i = 0; i < 12; ++i) {
					// Only edges the surface crosses get a point. The others stay zero, and the
					// triangle row for this index does not refer to them.
					if ((tables.EDGE_MAP[static_cast<std::size_t>(index)] >> i) & 1) {
						const auto a =
						    static_cast<std::size_t>(MarchingCubesTables::EDGES[static_cast<std::size_t>(i)][0]);
						const auto b =
						    static_cast<std::size_t>(MarchingCubesTables::EDGES[static_cast<std::size_t>(i)][1]);
						// Finds where the value reaches 1 along the edge: with 0.25 at a and 1.25
						// at b, t = 0.75 / 1.0 = 0.75. A crossed edge has one end below 1 and the
						// other not, so the divisor is not zero.
						const float t = std::clamp((1.0f - v[a]) / (v[b] - v[a]), 0.0f, 1.0f);
						e[static_cast<std::size_t>(i)] = p[a] + (p[b] - p[a]) * t;
					}
				}
				const std::span<const int> row = tables.TRIANGULATION_MAP[static_cast<std::size_t>(index)];
				// Each three entries name the edges of one triangle. The first two are swapped
				// when written, which reverses the table's winding.
				for (std::size_t t = 0; t < row.size(); t += 3) {
					const int first = static_cast<int>(vertices.size());
					vertices.push_back(e[static_cast<std::size_t>(row[t + 1])]);
					vertices.push_back(e[static_cast<std::size_t>(row[t])]);
					vertices.push_back(e[static_cast<std::size_t>(row[t + 2])]);
					// Every triangle gets three vertices of its own, so the indices simply count
					// up and both lists end at the same length.
					triangles.insert(triangles.end(), {first, first + 1, first + 2});
				}
			}
		}
	}
}

void BM_ChunkTriangulation(benchmark::State& state) {
	DugChunk dug;
	for (auto _ : state) {
		dug.Chunk.Triangulate();
		benchmark::DoNotOptimize(dug.Chunk.Vertices().data());
	}
	state.counters["triangles"] = static_cast<double>(dug.Chunk.Triangles().size() / 3);
}
BENCHMARK(BM_ChunkTriangulation)->Unit(benchmark::kMicrosecond);

void BM_ReferenceTriangulation(benchmark::State& state) {
	DugChunk dug;
	// The lists live outside the loop: clear keeps their capacity, so passes after the first do
	// not pay for growing them.
	std::vector<Vector3> vertices;
	std::vector<int> triangles;
	for (auto _ : state) {
		ReferenceTriangulation(dug.Grid, vertices, triangles);
		benchmark::DoNotOptimize(vertices.data());
	}
	state.counters["triangles"] = static_cast<double>(triangles.size() / 3);
}
BENCHMARK(BM_ReferenceTriangulation)->Unit(benchmark::kMicrosecond);

// The rest of a re-mesh, split: the lists handed to the mesh (with its normals), then to the collider.
void BM_ChunkMeshHandOver(benchmark::State& state) {
	// Nothing in the loop triangulates, so each pass hands over the lists left by DugChunk's
	// constructor.
	DugChunk dug;
	for (auto _ : state) {
		dug.Chunk.HandOverMesh();
		benchmark::DoNotOptimize(dug.Chunk.Mesh().get());
	}
}
BENCHMARK(BM_ChunkMeshHandOver)->Unit(benchmark::kMicrosecond);

void BM_ChunkColliderHandOver(benchmark::State& state) {
	DugChunk dug;
	for (auto _ : state) {
		dug.Chunk.HandOverCollider();
	}
}
BENCHMARK(BM_ChunkColliderHandOver)->Unit(benchmark::kMicrosecond);

// A 0.1 radius Dig plus UpdateGrid on a (2, 2, 2) grid at resolution 32 in chunks of 8: <= 2 ms. A paused Fill of
// the same sphere puts the field back between rounds.
void BM_DigAndUpdateGrid(benchmark::State& state) {
	Engine::Testing::TestLoop loop{0.02f};
	MarchingCubesGrid& grid = MakeGrid({2, 2, 2}, 32, 8);
	const Vector3 center{0.13f, 0.52f, -0.31f};
	for (auto _ : state) {
		grid.Dig(center, 0.1f);
		grid.UpdateGrid();
		state.PauseTiming();
		// The restoring Fill needs its own UpdateGrid while the clock is stopped; otherwise its
		// re-meshing would be left for the next timed UpdateGrid.
		grid.Fill(center, 0.1f);
		grid.UpdateGrid();
		state.ResumeTiming();
	}
}
BENCHMARK(BM_DigAndUpdateGrid)->Unit(benchmark::kMillisecond);
} // namespace
