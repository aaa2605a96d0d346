/*
 * Measures the throughput of bounded draws from one generator with a fixed seed.
 */
#include "foundations/seeded_random/LehmerRandom.h"

#include <benchmark/benchmark.h>

// LehmerRandom::Range >= 300 million draws per second on one core.
static void LehmerRandomRange(benchmark::State& state) {
	Tarvo::SeededRandom::LehmerRandom random(12345);
	for (auto _ : state) {
		// Batching spreads the loop overhead; the count must match the factor in
		// SetItemsProcessed.
		for (int i = 0; i < 1000; ++i) {
			benchmark::DoNotOptimize(random.Range(0, 100));
		}
	}
	state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(LehmerRandomRange)->Repetitions(5)->ReportAggregatesOnly(true);
