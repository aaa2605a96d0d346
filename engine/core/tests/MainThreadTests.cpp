/*
 * Checks three guarantees around the frame loop: work posted from other threads runs on the
 * stepping thread at the start of a frame, a reset returns objects, clocks and queued work to a
 * fresh state, and a frame cannot be run from inside another. The tests use small local behaviours
 * that write through pointers to the test's own variables, so those variables must outlive the
 * steps.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/EngineState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/testing/TestLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Engine;
using Engine::Testing::TestLoop;
using ::testing::ElementsAre;

TEST(MainThread, WorkPostedFromOtherThreadsRunsInTheFirstPhaseOfTheNextFrame) {
	TestLoop loop;
	std::vector<std::string> calls;
	struct Marker : Behaviour {
		std::vector<std::string>* Calls = nullptr;
		void Update() override { Calls->push_back("update"); }
	};
	SceneObject::Create("marker").AddComponent<Marker>().Calls = &calls;
	std::vector<std::thread> workers;
	for (int i = 0; i < 4; ++i) {
		workers.emplace_back([&calls] {
			for (int j = 0; j < 100; ++j) {
				// Posting only queues the call, so the workers never touch the vector themselves
				// and it needs no lock.
				MainThread::Post([&calls] { calls.push_back("posted"); });
			}
		});
	}
	for (std::thread& worker : workers) {
		// Joining first makes the pending count final: 4 threads with 100 posts each give 400, and
		// the marker's single update makes 401 calls.
		worker.join();
	}
	EXPECT_EQ(MainThread::PendingCount(), 400);
	EXPECT_TRUE(calls.empty());
	loop.Step();
	ASSERT_EQ(calls.size(), 401u);
	EXPECT_EQ(calls.back(), "update");
	// Posted while the queue is delivered: waits for the frame after.
	calls.clear();
	MainThread::Post([&calls] {
		calls.push_back("outer");
		MainThread::Post([&calls] { calls.push_back("inner"); });
	});
	loop.Step();
	loop.Step();
	EXPECT_THAT(calls, ElementsAre("outer", "update", "inner", "update"));
}

TEST(EngineState, ResetDestroysObjectsRewindsClocksAndRunsResetHooks) {
	TestLoop loop;
	struct Probe : Behaviour {
		bool* Destroyed = nullptr;
		void OnDestroy() override { *Destroyed = true; }
	};
	bool destroyed = false;
	SceneObject::Create("probe").AddComponent<Probe>().Destroyed = &destroyed;
	Time::SetTimeScale(3.0f);
	// The frames and the scale of 3 move the clocks off their defaults, so the checks after the
	// reset can tell that they were rewound.
	loop.Step(3);
	int hookRuns = 0;
	const Subscription hook = EngineState::AddResetHook([&hookRuns] { ++hookRuns; });
	MainThread::Post([] { FAIL() << "dropped work must not run"; });
	EngineState::Reset();
	EXPECT_TRUE(destroyed);
	EXPECT_EQ(hookRuns, 1);
	EXPECT_EQ(Time::FrameCount(), 0);
	EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.0f);
	EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
	EXPECT_EQ(Object::FindFirstOfType<Probe>(), nullptr);
	// Would run the posted FAIL if the reset had left it in the queue.
	loop.Step();
}

TEST(FrameLoop, RefusesToRunAFrameInsideAFrame) {
	TestLoop loop;
	struct Nested : Behaviour {
		void Update() override { FrameLoop::RunFrame(0.02f); }
	};
	SceneObject::Create("nested").AddComponent<Nested>();
	// The inner RunFrame has to return without counting a frame; otherwise the count would exceed
	// 1.
	loop.Step();
	EXPECT_EQ(Time::FrameCount(), 1);
}
