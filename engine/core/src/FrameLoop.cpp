#include "engine/core/FrameLoop.h"

#include "Clock.h"
#include "MainThreadQueue.h"
#include "RoutineScheduler.h"
#include "SceneState.h"
#include "ScheduledCalls.h"
#include "World.h"
#include "engine/core/Event.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {
constexpr std::size_t PHASE_COUNT = 12;

struct LoopState {
	bool InFrame = false;
	FramePhase Phase = FramePhase::MainThreadQueue;
	std::array<Event<FrameLoop>, PHASE_COUNT> Hooks;
};

LoopState& State() {
	static LoopState state;
	return state;
}

// Fixed steps and frames add the same float deltas in double; this only absorbs rounding of unequal deltas.
constexpr double FIXED_STEP_TOLERANCE = 1e-7;
} // namespace

void FrameLoop::RunFrame(const float unscaledDeltaTime) {
	LoopState& state = State();
	if (state.InFrame) {
		Log::Write(LogType::Error, "[FrameLoop] A frame cannot run inside another frame; ignored");
		return;
	}
	state.InFrame = true;
	Detail::World& world = Detail::World::Get();
	// What render and end-of-frame routines destroyed goes first, before the clock moves on.
	RunGuarded("[FrameLoop]", [&world] { world.ProcessDeferredDestroys(true); });
	const float delta = std::isfinite(unscaledDeltaTime) ? std::max(unscaledDeltaTime, 0.0f) : 0.0f;
	Detail::Clock& clock = Detail::GetClock();
	++clock.FrameCount;
	clock.UnscaledDeltaTime = delta;
	clock.UnscaledTime += delta;
	clock.Realtime += delta;
	clock.DeltaTime = std::min(delta, clock.MaximumDeltaTime) * clock.TimeScale;
	clock.Time += clock.DeltaTime;

	Detail::RoutineScheduler& routines = Detail::RoutineScheduler::Get();
	// The engine's own work is guarded as a whole too: nothing thrown may leave the loop stuck inside a frame.
	const auto phase = [&state](const FramePhase current, const auto& work) {
		state.Phase = current;
		RunGuarded("[FrameLoop]", work);
		state.Hooks[static_cast<std::size_t>(current)].Raise();
	};
	phase(FramePhase::MainThreadQueue, [] {
		RunGuarded("[FrameLoop]", Detail::DeliverMainThreadQueue);
		Detail::AdvanceSceneLoads();
	});
	while (clock.FixedTime + clock.FixedDeltaTime <= clock.Time + FIXED_STEP_TOLERANCE) {
		clock.FixedTime += clock.FixedDeltaTime;
		clock.InFixedStep = true;
		phase(FramePhase::FixedUpdate, [&world] { world.RunFixedUpdate(); });
		phase(FramePhase::PhysicsStep, [] {});
		phase(FramePhase::PhysicsCallbacks, [] {});
		routines.ResumeDue(Detail::RoutineScheduler::Phase::FixedStep);
		clock.InFixedStep = false;
	}
	phase(FramePhase::Start, [&world] { world.RunStart(); });
	phase(FramePhase::Update, [&world] { world.RunUpdate(); });
	phase(FramePhase::Routines, [&routines] {
		routines.ResumeDue(Detail::RoutineScheduler::Phase::Frame);
		Detail::ScheduledCalls::Get().RunDue();
	});
	phase(FramePhase::Tweens, [] {});
	phase(FramePhase::LateUpdate, [&world] { world.RunLateUpdate(); });
	// No behaviour's code is on the stack here, so the memory of what was destroyed can go now.
	phase(FramePhase::Destroy, [&world] {
		world.ProcessDeferredDestroys();
		world.EndFrame();
	});
	phase(FramePhase::Render, [] {});
	phase(FramePhase::EndOfFrame, [&routines] { routines.ResumeDue(Detail::RoutineScheduler::Phase::EndOfFrame); });
	RunGuarded("[FrameLoop]", [&world] { world.EndFrame(); });
	state.InFrame = false;
}

Subscription FrameLoop::AddPhaseHook(const FramePhase phase, std::function<void()> hook) {
	return State().Hooks[static_cast<std::size_t>(phase)].Subscribe(
	    [hook = std::move(hook)] { RunGuarded("[FrameLoop] hook:", hook); });
}

bool FrameLoop::IsInFrame() {
	return State().InFrame;
}
FramePhase FrameLoop::CurrentPhase() {
	return State().Phase;
}
} // namespace Engine
