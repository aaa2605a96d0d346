/*
 * Puts the engine's shared state back to its starting point between frames, then tells the
 * subscribed hooks. The hooks themselves survive a reset.
 */
#include "engine/core/EngineState.h"

#include "Clock.h"
#include "Lifecycle.h"
#include "MainThreadQueue.h"
#include "RoutineScheduler.h"
#include "SceneState.h"
#include "ScheduledCalls.h"
#include "World.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {
Event<EngineState>& ResetHooks() {
	static Event<EngineState> hooks;
	return hooks;
}
} // namespace

void EngineState::Reset() {
	// A running frame still holds references to the world, clock and routines, so a reset is
	// refused there.
	if (FrameLoop::IsInFrame()) {
		Log::Write(LogType::Error, "[EngineState] The engine cannot be reset inside a frame; ignored");
		return;
	}
	Detail::World::Get().Reset();
	Detail::RoutineScheduler::Get().Reset();
	Detail::ScheduledCalls::Get().Reset();
	Detail::ResetScenes();
	Detail::ResetTemplates();
	Detail::ClearMainThreadQueue();
	Detail::ResetQuitRequest();
	Detail::GetClock() = Detail::Clock{};
	// Raised last, so hooks find the world and clock already reset.
	ResetHooks().Raise();
}

Subscription EngineState::AddResetHook(std::function<void()> hook) {
	return ResetHooks().Subscribe(std::move(hook));
}
} // namespace Engine
