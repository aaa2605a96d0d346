/*
 * Times one frame's advance of a tween manager whose 10,000 tweens each write a float in a shared
 * vector.
 */
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
// 10,000 running tweens advance in <= 1 ms per frame.
void BM_AdvanceTenThousandTweens(benchmark::State& state) {
	Engine::TweenManager tweens;
	std::vector<float> values(10000, 0.0f);
	tweens.BeginFrame(0);
	// The lambdas keep references into the vector, so it must not be resized; endless loops stop
	// the tweens from finishing during the timing.
	for (float& value : values) {
		(void)tweens.To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f)
		    .SetLoops(-1, Engine::LoopType::Yoyo);
	}
	int frame = 0;
	for (auto _ : state) {
		tweens.BeginFrame(++frame);
		tweens.Update(0.016f, 0.016f);
		benchmark::DoNotOptimize(values.data());
	}
	state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_AdvanceTenThousandTweens)->Unit(benchmark::kMicrosecond);
} // namespace
