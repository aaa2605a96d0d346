/*
 * Steps engine frames by hand with a fixed delta time, resetting the engine state when the loop is
 * made and again when it goes. Routines run on one host behaviour, which is looked up on each
 * start and created when none is found.
 */
#include "engine/testing/TestLoop.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace Engine::Testing {
namespace {
class RoutineHost final : public Behaviour {};

RoutineHost& Host() {
	if (RoutineHost* host = Object::FindFirstOfType<RoutineHost>()) {
		return *host;
	}
	SceneObject& object = SceneObject::Create("TestLoopHost");
	// Without this a scene load during a test would take the host and its running routines with
	// it.
	Object::KeepAcrossSceneLoads(&object);
	return object.AddComponent<RoutineHost>();
}
} // namespace

TestLoop::TestLoop(const float deltaTime) : m_DeltaTime(deltaTime) {
	EngineState::Reset();
}

TestLoop::~TestLoop() {
	EngineState::Reset();
}

void TestLoop::Step(const int frames) {
	for (int i = 0; i < frames; ++i) {
		FrameLoop::RunFrame(m_DeltaTime);
	}
}

int TestLoop::Frame() const {
	return Time::FrameCount();
}

RoutineHandle TestLoop::Start(Routine routine) {
	return Host().StartRoutine(std::move(routine));
}
} // namespace Engine::Testing
