#include "engine/core/SceneObject.h"
#include "engine/testing/TestLoop.h"
#include "procedural/marching_squares/MarchingSquaresDepth.h"
#include "procedural/marching_squares/MarchingSquaresGrid.h"
#include "procedural/marching_squares/MarchingSquaresLabeling.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
using Tarvo::MarchingSquares::MarchingSquaresGrid;

// A disk dig plus UpdateGrid on a (4, 4) plate at resolution 64, with depth and labelling: <= 2 ms. The digs walk
// across the plate; a paused Reset refills it once the walk is done.
void BM_DiskDigAndUpdateGrid(benchmark::State& state) {
	Engine::Testing::TestLoop loop{0.02f};
	Engine::SceneObject& object = Engine::SceneObject::Create("Plate");
	object.SetActive(false);
	MarchingSquaresGrid& grid = object.AddComponent<MarchingSquaresGrid>();
	MarchingSquaresGrid::Settings settings;
	settings.WorldSize = {4.0f, 4.0f};
	settings.Resolution = 64;
	grid.Configure(settings);
	object.AddComponent<Tarvo::MarchingSquares::MarchingSquaresDepth>();
	object.AddComponent<Tarvo::MarchingSquares::MarchingSquaresLabeling>();
	object.SetActive(true);
	std::vector<Engine::Vector3> centers;
	for (int i = 0; i < 7; ++i) {
		for (int j = 0; j < 7; ++j) {
			centers.push_back({-1.5f + 0.5f * static_cast<float>(i), -1.5f + 0.5f * static_cast<float>(j), 0.0f});
		}
	}
	std::size_t next = 0;
	for (auto _ : state) {
		benchmark::DoNotOptimize(grid.Dig(centers[next], 0.1f));
		grid.UpdateGrid();
		if (++next == centers.size()) {
			state.PauseTiming();
			next = 0;
			grid.Reset();
			state.ResumeTiming();
		}
	}
}
BENCHMARK(BM_DiskDigAndUpdateGrid)->Unit(benchmark::kMillisecond);
} // namespace
