/*
 * Measures the cost of whole frames under two loads of 10,000: components with nothing to do, and
 * coroutines on a single host that wake every frame. Each run resets the engine state before
 * building its objects and again after timing.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"

#include <benchmark/benchmark.h>

namespace {
class EmptyUpdate : public Engine::Behaviour {
protected:
	void Update() override {}
};

// The counter is held by reference across suspensions, so it must outlive the routine, whose loop
// has no end of its own.
Engine::Routine ResumeEveryFrame(long& resumes) {
	while (true) {
		++resumes;
		co_await Engine::Wait::NextFrame();
	}
}

// 10,000 behaviours with an empty Update: one frame <= 0.3 ms.
void EmptyUpdates(benchmark::State& state) {
	Engine::EngineState::Reset();
	for (int i = 0; i < 10000; ++i) {
		Engine::SceneObject::Create("empty").AddComponent<EmptyUpdate>();
	}
	Engine::FrameLoop::RunFrame(0.02f);
	for (auto _ : state) {
		Engine::FrameLoop::RunFrame(0.02f);
	}
	Engine::EngineState::Reset();
}
BENCHMARK(EmptyUpdates)->Unit(benchmark::kMicrosecond);

// Routine resume >= 5 million per second.
void RoutineResumes(benchmark::State& state) {
	Engine::EngineState::Reset();
	Engine::Behaviour& host = Engine::SceneObject::Create("host").AddComponent<EmptyUpdate>();
	long resumes = 0;
	for (int i = 0; i < 10000; ++i) {
		static_cast<void>(host.StartRoutine(ResumeEveryFrame(resumes)));
	}
	Engine::FrameLoop::RunFrame(0.02f);
	const long before = resumes;
	for (auto _ : state) {
		Engine::FrameLoop::RunFrame(0.02f);
	}
	benchmark::DoNotOptimize(resumes);
	// Subtracting the count taken after the untimed frame leaves only timed resumes: 100 frames at
	// one resume per routine give 1,000,000 items.
	state.SetItemsProcessed(resumes - before);
	Engine::EngineState::Reset();
}
BENCHMARK(RoutineResumes)->Unit(benchmark::kMicrosecond);
} // namespace
