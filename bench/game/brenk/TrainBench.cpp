/*
 * Builds a full train on a long rail, lets it run for a while, then times single frames of the
 * frame loop. The train gets its wagons first, then its rail, then Initialization, and only after
 * that its passengers; the state change to INGAME comes last. Two phase hooks share a start time
 * and a running sum, from which the physics share of the timed loop is worked out. The engine
 * state is reset at both ends, so every repetition builds its own scene.
 */
#include "game/brenk/CharacterManager.h"
#include "game/brenk/StickmanBehaviour.h"
#include "game/brenk/TrainTypes.h"
#include "game/brenk/WagonModel.h"

#include "game_template/core/StateManager.h"

#include "toolkit/bezier/BezierPath.h"
#include "toolkit/path_follower/PathFollower.h"

#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {
using Engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int WAGONS = 30;
constexpr int PASSENGERS = 120;
constexpr float FIXED_STEP = 0.02f;

// A 30-wagon train with 120 seated passengers running along a long rail: one frame of one fixed step (placement,
// tilt, physics, contacts) <= 0.25 ms; "physics_share" is the part the physics step takes.
void TrainOfThirtyWagonsOneFixedStep(benchmark::State& state) {
	Engine::EngineState::Reset();
	Engine::Time::SetFixedDeltaTime(FIXED_STEP);
	Mirrowick::Brenk::RegisterTrainTypes();
	Engine::SceneObject& states = Engine::SceneObject::Create("States");
	Quennel::GameTemplate::StateManager& stateManager = states.AddComponent<Quennel::GameTemplate::StateManager>();
	Engine::SceneObject& object = Engine::SceneObject::Create("Train");
	// The train stays inactive until all its wagons are children, so its activation finds the
	// complete set.
	object.SetActive(false);
	auto& train = object.AddComponent<Mirrowick::Brenk::CharacterManager>();
	for (int i = 0; i < WAGONS; ++i) {
		Engine::Object::Instantiate(Mirrowick::Brenk::CharacterManager::WAGON_TEMPLATE, &object.transform());
	}
	object.SetActive(true);
	auto& rail = Engine::SceneObject::Create("Rail").AddComponent<Tarvo::Bezier::BezierPath>();
	rail.SetUseWorldSpace(true);
	// Four points make one cubic segment, with one normal for each of its two anchors. The z
	// values are evenly spaced, so z grows as 15000 * t while x bends gently aside.
	rail.Curve().Points() = {Vector3(0, 0, 0), Vector3(0, 0, 5000), Vector3(30, 0, 10000), Vector3(0, 0, 15000)};
	rail.Curve().SetNormals({Vector3::up, Vector3::up});
	train.SetWagonsPaths({rail}, true);
	train.Initialization();
	for (int i = 0; i < PASSENGERS; ++i) {
		Engine::SceneObject* passenger =
		    Engine::Object::Instantiate(Mirrowick::Brenk::CharacterManager::STICKMAN_TEMPLATE);
		train.AddStickman(*passenger->GetComponent<Mirrowick::Brenk::StickmanBehaviour>(), 0);
	}
	stateManager.ChangeState(Quennel::GameTemplate::State::INGAME);
	// A hundred untimed frames of 0.02 s let the train run for two simulated seconds, which keeps
	// start-up work out of the measurement.
	for (int i = 0; i < 100; ++i) {
		Engine::FrameLoop::RunFrame(FIXED_STEP);
	}
	Clock::time_point physicsStart;
	Clock::duration physics{};
	// The first hook notes the time and the second adds what has passed since, so the sum covers
	// the span between the two hooks in each fixed step. Both are registered after the warm-up,
	// which therefore adds nothing to it.
	const Engine::Subscription beforePhysics = Engine::FrameLoop::AddPhaseHook(
	    Engine::FramePhase::FixedUpdate, [&physicsStart] { physicsStart = Clock::now(); });
	const Engine::Subscription afterPhysics = Engine::FrameLoop::AddPhaseHook(
	    Engine::FramePhase::PhysicsStep, [&] { physics += Clock::now() - physicsStart; });
	const Clock::time_point start = Clock::now();
	for (auto _ : state) {
		// The frame time equals the fixed step set at the top, which is what makes one frame carry
		// one fixed step.
		Engine::FrameLoop::RunFrame(FIXED_STEP);
	}
	const Clock::duration total = Clock::now() - start;
	// A train that shed wagons or passengers would have less to do and report a flattering time,
	// so such a run is turned into an error.
	if (train.GetPassengerCount() != PASSENGERS || train.WagonCount() != WAGONS) {
		state.SkipWithError("the train lost wagons or passengers");
	}
	state.counters["physics_share"] =
	    std::chrono::duration<double>(physics).count() / std::chrono::duration<double>(total).count();
	Engine::EngineState::Reset();
}
BENCHMARK(TrainOfThirtyWagonsOneFixedStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
