/*
 * Runs coroutines on a TestLoop and records the frame in which each one resumes. The helpers take
 * references to the test's variables, write to them before and after a wait, and so show when each
 * part of the body ran. The tests cover the kinds of wait, nesting, what ends a routine along with
 * its host, and exceptions. Frame 0 is the time before the first Step, which is where a routine
 * started by the test runs up to its first wait.
 */
#include "LifecycleLog.h"

#include "engine/core/Time.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestLoop;
using ::testing::ElementsAre;

namespace {
// The result stays at the caller's initial -1 if the wait never ends, which the paused case relies
// on. The references must outlive the routine.
Routine RecordResume(Wait wait, const TestLoop& loop, int& resumedFrame) {
	co_await wait;
	resumedFrame = loop.Frame();
}

// Counts before it waits, so the start itself gives 1 and n frames give n + 1. It never ends on
// its own; it has to be stopped.
Routine CountFrames(int& count) {
	while (true) {
		++count;
		co_await nullptr;
	}
}

Routine Steps(std::vector<std::string>& log, const TestLoop& loop) {
	log.push_back("begin " + std::to_string(loop.Frame()));
	co_await Wait::NextFrame();
	log.push_back("after next frame " + std::to_string(loop.Frame()));
}

Routine Nested(std::vector<std::string>& log, const TestLoop& loop) {
	log.push_back("nested begin " + std::to_string(loop.Frame()));
	co_await Wait::Seconds(0.05f);
	log.push_back("nested end " + std::to_string(loop.Frame()));
}

Routine Outer(std::vector<std::string>& log, const TestLoop& loop) {
	log.push_back("outer begin " + std::to_string(loop.Frame()));
	co_await Nested(log, loop);
	// The last number is the size of the shared call log, so a test must clear that log first to
	// get a fixed text.
	log.push_back("outer resumed " + std::to_string(loop.Frame()) + " " + std::to_string(Tests::Calls().size()));
	co_await Steps(log, loop);
	log.push_back("outer end " + std::to_string(loop.Frame()));
}

Routine TwoEndsOfFrame(std::vector<int>& frames, const TestLoop& loop) {
	co_await Wait::EndOfFrame();
	frames.push_back(loop.Frame());
	co_await Wait::EndOfFrame();
	frames.push_back(loop.Frame());
}

Routine Throws(int& reached) {
	// Puts the throw after a wait, so it happens when the loop resumes the routine and not inside
	// the call that starts it.
	co_await nullptr;
	++reached;
	throw std::runtime_error("broken routine");
}

Routine AwaitsThrowing(int& reached, bool& callerResumed) {
	co_await Throws(reached);
	callerResumed = true;
}

/// Counts Update calls so a test can see where routines sit in the frame.
class UpdateMarker : public Behaviour {
protected:
	void Update() override { Tests::Calls().push_back("update"); }
};
} // namespace

// Conditions that already hold give frame 0, since the routine goes on without waiting for a step.
// A wait of zero seconds still costs one frame. Timed waits end in the first frame whose total
// reaches them: 0.05 s is not reached at 0.04, so it ends at 0.06, in frame 3.
TEST(RoutineWaits, ResumeNoEarlierThanTheWaitAllows) {
	const struct Case {
		const char* Name;
		Wait What;
		int ResumeFrame;
	} cases[] = {
	    {"next frame", Wait::NextFrame(), 1},
	    {"zero seconds", Wait::Seconds(0.0f), 1},
	    {"longer than two frames", Wait::Seconds(0.05f), 3}, // frames of 0.02 s: 0.02, 0.04, 0.06
	    {"exactly two frames", Wait::Seconds(0.04f), 2},
	    {"real time", Wait::SecondsRealtime(0.05f), 3},
	    {"end of frame", Wait::EndOfFrame(), 1},
	    {"fixed step", Wait::FixedUpdate(), 1},
	    {"condition already true", Wait::Until([] { return true; }), 0},
	    {"while already false", Wait::While([] { return false; }), 0},
	    {"condition on the frame clock", Wait::Until([] { return Time::FrameCount() >= 4; }), 4},
	    {"while on the frame clock", Wait::While([] { return Time::FrameCount() < 2; }), 2},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A fresh loop for each row starts its frame numbers from 0 again, which the expected
		// frames depend on.
		TestLoop loop{0.02f};
		int resumedFrame = -1;
		loop.Start(RecordResume(c.What, loop, resumedFrame));
		loop.Step(5);
		EXPECT_EQ(resumedFrame, c.ResumeFrame);
	}
}

TEST(RoutineWaits, ScaledWaitsFollowTheTimeScaleAndRealTimeWaitsIgnoreIt) {
	// 0.25, 0.5 and 0.125 are exact in binary, so the sums meet the 0.5 s target without rounding.
	// Real time gets there in two frames of 0.25.
	TestLoop loop{0.25f};
	Time::SetTimeScale(0.5f);
	int scaled = -1;
	int realtime = -1;
	loop.Start(RecordResume(Wait::Seconds(0.5f), loop, scaled));
	loop.Start(RecordResume(Wait::SecondsRealtime(0.5f), loop, realtime));
	loop.Step(8);
	EXPECT_EQ(scaled, 4); // 0.125 scaled seconds per frame
	EXPECT_EQ(realtime, 2);
	Time::SetTimeScale(0.0f);
	int paused = -1;
	loop.Start(RecordResume(Wait::Seconds(0.01f), loop, paused));
	// At scale 0 the scaled clock stands still, so even 0.01 s is not over after ten frames.
	loop.Step(10);
	EXPECT_EQ(paused, -1);
}

TEST(Routines, RunAtOnceUpToTheirFirstWaitAndResumeAfterUpdate) {
	TestLoop loop{0.02f};
	Tests::Calls().clear();
	SceneObject::Create("marker").AddComponent<UpdateMarker>();
	std::vector<std::string> log;
	loop.Start(Steps(log, loop));
	EXPECT_THAT(log, ElementsAre("begin 0"));
	loop.Step();
	// Resumed in the routine phase: after the frame's Update.
	EXPECT_THAT(Tests::Calls(), ElementsAre("update"));
	EXPECT_THAT(log, ElementsAre("begin 0", "after next frame 1"));
}

TEST(Routines, TwoEndOfFrameWaitsInARowSpanOneFrameBoundary) {
	TestLoop loop{0.02f};
	// Takes the loop to frame 1, so that the starter's first Update falls in frame 2, the one it
	// checks for.
	loop.Step();
	std::vector<int> frames;
	struct Starter : Behaviour {
		std::vector<int>* Frames = nullptr;
		const TestLoop* Loop = nullptr;
		void Update() override {
			if (Frames != nullptr && Frames->empty() && Time::FrameCount() == 2) {
				// Started during Update, the first wait ends with the same frame, 2. The second
				// must not end at that same boundary, so it resumes in frame 3.
				StartRoutine(TwoEndsOfFrame(*Frames, *Loop));
			}
		}
	};
	Starter& starter = SceneObject::Create("starter").AddComponent<Starter>();
	starter.Frames = &frames;
	starter.Loop = &loop;
	loop.Step(4);
	EXPECT_THAT(frames, ElementsAre(2, 3));
}

TEST(Routines, AwaitingANestedRoutineResumesInTheFrameItEnds) {
	TestLoop loop{0.02f};
	// Outer logs the size of this list; leftovers from another test would change the 0 in "outer
	// resumed 3 0".
	Tests::Calls().clear();
	std::vector<std::string> log;
	const RoutineHandle handle = loop.Start(Outer(log, loop));
	EXPECT_THAT(log, ElementsAre("outer begin 0", "nested begin 0"));
	loop.Step(5);
	// Nested waits 0.05 s and ends in frame 3. Outer resumes in that frame and starts Steps at
	// once, whose one-frame wait then ends both in frame 4.
	EXPECT_THAT(log, ElementsAre("outer begin 0", "nested begin 0", "nested end 3", "outer resumed 3 0", "begin 3",
	                             "after next frame 4", "outer end 4"));
	EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, StopWhenTheHostIsDestroyedOrDeactivatedButNotWhenDisabled) {
	const struct Case {
		const char* Name;
		// A plain function pointer is enough because the lambdas capture nothing.
		void (*Act)(Behaviour& host);
		bool KeepsRunning;
		int Count;
	} cases[] = {
	    {"disabled", [](Behaviour& host) { host.SetEnabled(false); }, true, 6},
	    {"deactivated", [](Behaviour& host) { host.sceneObject().SetActive(false); }, false, 3},
	    {"parent deactivated", [](Behaviour& host) { host.transform().parent()->sceneObject().SetActive(false); },
	     false, 3},
	    // Still alive during the next frame, whose end destroys it.
	    {"destroyed at end of frame", [](Behaviour& host) { Object::Destroy(&host.sceneObject()); }, false, 4},
	    {"destroyed at once", [](Behaviour& host) { Object::DestroyImmediate(&host); }, false, 3},
	    {"all stopped", [](Behaviour& host) { host.StopAllRoutines(); }, false, 3},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		TestLoop loop{0.02f};
		SceneObject& parent = SceneObject::Create("parent");
		SceneObject& object = SceneObject::Create("host");
		object.transform().SetParent(&parent.transform());
		Behaviour& host = object.AddComponent<Tests::Recording>();
		int count = 0;
		const RoutineHandle handle = host.StartRoutine(CountFrames(count));
		loop.Step(2);
		// One count from the start plus one for each of the two frames. If the routine lives on,
		// three more frames make 6; if it stops at once, 3 stays.
		ASSERT_EQ(count, 3);
		c.Act(host);
		loop.Step(3);
		// Some rows have destroyed the host by now, so only the handle and the counter are used
		// from here on.
		EXPECT_EQ(handle.IsRunning(), c.KeepsRunning);
		EXPECT_EQ(count, c.Count);
	}
}

TEST(Routines, StopRoutineEndsOnlyThatRoutineAndInactiveHostsCannotStartOne) {
	TestLoop loop{0.02f};
	Behaviour& host = SceneObject::Create("host").AddComponent<Tests::Recording>();
	int first = 0;
	int second = 0;
	const RoutineHandle stopped = host.StartRoutine(CountFrames(first));
	const RoutineHandle running = host.StartRoutine(CountFrames(second));
	host.StopRoutine(stopped);
	loop.Step(2);
	// The body ran up to its first wait inside StartRoutine, so stopping it straight away still
	// leaves a count of 1.
	EXPECT_EQ(first, 1);
	EXPECT_EQ(second, 3);
	EXPECT_FALSE(stopped.IsRunning());
	EXPECT_TRUE(running.IsRunning());

	LogCapture capture;
	host.sceneObject().SetActive(false);
	int never = 0;
	// The refused routine's body is never entered, so its counter stays 0, and the handle returned
	// is empty.
	const RoutineHandle refused = host.StartRoutine(CountFrames(never));
	EXPECT_FALSE(refused);
	EXPECT_EQ(never, 0);
	EXPECT_EQ(capture.Count(LogType::Warning, "[Routine] A routine cannot start on the inactive object \"host\""), 1);
}

TEST(Routines, AnExceptionEndsTheWholeChainAndIsLogged) {
	TestLoop loop{0.02f};
	LogCapture capture;
	int reached = 0;
	bool callerResumed = false;
	const RoutineHandle handle = loop.Start(AwaitsThrowing(reached, callerResumed));
	// The throw comes in frame 1, when the inner routine resumes. It ends the caller too, and the
	// chain of two logs one message.
	loop.Step(3);
	EXPECT_EQ(reached, 1);
	EXPECT_FALSE(callerResumed);
	EXPECT_FALSE(handle.IsRunning());
	EXPECT_EQ(capture.Count(LogType::Exception, "[Routine] broken routine"), 1);
}
