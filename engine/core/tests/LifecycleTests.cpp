/*
 * Steps a TestLoop frame by frame and compares a shared call log with the order in which
 * behaviours should have been called. Recording behaviours append "name:call" entries to that log.
 * A test clears it to drop what its setup wrote, steps, then matches either the whole log or one
 * method's entries through CallsOf. Phase order, fixed steps, waking, starting, destruction,
 * activation and application notices are covered this way, so a call in the wrong place fails a
 * test just as a missing one does.
 */
#include "LifecycleLog.h"

#include "engine/core/ApplicationLifecycle.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/TestLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using Engine::Testing::TestLoop;
using Engine::Tests::Calls;
using Engine::Tests::CallsOf;
using Engine::Tests::MakeRecording;
using Engine::Tests::Recording;
using ::testing::ElementsAre;

namespace {
class LifecycleTest : public ::testing::Test {
protected:
	// The log outlives a single test, so entries left by the previous one would break the exact
	// matches.
	void SetUp() override { Calls().clear(); }
	// A frame is as long as one fixed step, so a plain step at normal speed gives one FixedUpdate.
	TestLoop m_Loop{0.02f};
};

/// Spawns a new Recording from its Update, once.
class Spawner : public Recording {
protected:
	// The base call comes first so that "spawner:Update" is logged ahead of the Awake and OnEnable
	// that MakeRecording triggers at once. The flag keeps later frames from adding more objects.
	void Update() override {
		Recording::Update();
		if (!m_Spawned) {
			m_Spawned = true;
			MakeRecording("spawned");
		}
	}

private:
	bool m_Spawned = false;
};

// Has no wait, so it runs to its end inside StartRoutine. The flag is held by reference and must
// outlive the routine.
Routine MarkRan(bool& ran) {
	ran = true;
	co_return;
}

/// On waking, looks at a child of its object and starts a routine there.
class ChildWatcher : public Behaviour {
public:
	// Awake dereferences this without a check, so it must be set while the watcher's object is
	// still inactive.
	Behaviour* Child = nullptr;
	bool ChildActiveWhenAwoken = false;
	bool RoutineOnChildRan = false;

protected:
	void Awake() override {
		// Logged by hand because the class does not derive from Recording; its OnEnable and
		// OnDisable leave no entry.
		Engine::Tests::Calls().push_back(name() + ":Awake");
		ChildActiveWhenAwoken = Child->sceneObject().activeInHierarchy();
		Child->StartRoutine(MarkRan(RoutineOnChildRan));
	}
};
} // namespace

TEST_F(LifecycleTest, FrameRunsPhasesInTheEngineOrderWithHooksAfterEachPhase) {
	MakeRecording("a");
	std::vector<Subscription> hooks;
	for (const FramePhase phase :
	     {FramePhase::MainThreadQueue, FramePhase::FixedUpdate, FramePhase::PhysicsStep, FramePhase::PhysicsCallbacks,
	      FramePhase::Start, FramePhase::Update, FramePhase::Routines, FramePhase::Tweens, FramePhase::LateUpdate,
	      FramePhase::Destroy, FramePhase::Render, FramePhase::EndOfFrame}) {
		// The returned Subscription keeps the hook registered, hence the vector. The phase is
		// captured by value, as the loop variable is gone when the hook runs.
		hooks.push_back(FrameLoop::AddPhaseHook(
		    phase, [phase] { Calls().push_back("hook:" + std::to_string(static_cast<int>(phase))); }));
	}
	Calls().clear();
	m_Loop.Step();
	// One fixed step per 0.02 s frame; a behaviour not yet started gets no FixedUpdate in its first frame.
	EXPECT_THAT(Calls(), ElementsAre("hook:0", "hook:1", "hook:2", "hook:3", "a:Start", "hook:4", "a:Update", "hook:5",
	                                 "hook:6", "hook:7", "a:LateUpdate", "hook:8", "hook:9", "hook:10", "hook:11"));
	Calls().clear();
	m_Loop.Step();
	EXPECT_THAT(Calls(),
	            ElementsAre("hook:0", "a:FixedUpdate", "hook:1", "hook:2", "hook:3", "hook:4", "a:Update", "hook:5",
	                        "hook:6", "hook:7", "a:LateUpdate", "hook:8", "hook:9", "hook:10", "hook:11"));
	// Destroying the subscriptions removes the hooks, which leaves only the behaviour's own calls.
	hooks.clear();
	Calls().clear();
	m_Loop.Step();
	EXPECT_THAT(Calls(), ElementsAre("a:FixedUpdate", "a:Update", "a:LateUpdate"));
}

TEST_F(LifecycleTest, BehavioursRunInCreationOrderWithinEachPhase) {
	MakeRecording("first");
	MakeRecording("second");
	MakeRecording("third");
	m_Loop.Step(2);
	EXPECT_THAT(CallsOf("Start"), ElementsAre("first:Start", "second:Start", "third:Start"));
	EXPECT_THAT(CallsOf("Update"), ElementsAre("first:Update", "second:Update", "third:Update", "first:Update",
	                                           "second:Update", "third:Update"));
}

TEST_F(LifecycleTest, FixedStepsFollowTheScaledClockAndCarryTheRemainder) {
	Recording& recording = MakeRecording("a");
	// Gets the behaviour started, since FixedUpdate passes over one that is not. One step uses up
	// this frame's 0.02 s, so the cases begin with nothing carried.
	m_Loop.Step();
	// The rows depend on their order, because each hands its remainder to the next. After the
	// second row nothing is left; the third carries 0.01; the fourth adds 0.02 to make 0.03, which
	// is one step with 0.01 left. The pause adds nothing, so that 0.01 is still there for the
	// capped row.
	const struct Case {
		float Delta;
		float Scale;
		int Steps;
	} cases[] = {
	    {0.05f, 1.0f, 2},                   // 0.05 s: two steps, 0.01 carried
	    {0.01f, 1.0f, 1},                   // the carried 0.01 plus 0.01 makes a third
	    {0.01f, 1.0f, 0}, {0.04f, 0.5f, 1}, // half speed: 0.02 scaled seconds
	    {0.04f, 0.0f, 0},                   // paused
	    {1.0f, 1.0f, 17},                   // capped at a third of a second: 0.01 carried + 0.333 holds 17 steps
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Delta);
		Time::SetTimeScale(c.Scale);
		Calls().clear();
		m_Loop.SetDeltaTime(c.Delta);
		m_Loop.Step();
		EXPECT_EQ(static_cast<int>(CallsOf("FixedUpdate").size()), c.Steps);
	}
	EXPECT_GT(recording.Updates, 0);
}

TEST_F(LifecycleTest, DeltaTimeIsTheFixedStepInsideFixedUpdate) {
	struct Probe : Behaviour {
		float FixedDelta = -1.0f;
		float FrameDelta = -1.0f;
		bool InFixed = false;
		void FixedUpdate() override {
			FixedDelta = Time::DeltaTime();
			InFixed = Time::InFixedTimeStep();
		}
		void Update() override { FrameDelta = Time::DeltaTime(); }
	};
	Probe& probe = SceneObject::Create("probe").AddComponent<Probe>();
	Time::SetTimeScale(2.0f);
	m_Loop.SetDeltaTime(0.03f);
	// Two frames are needed, as the probe has not started when the first frame's fixed steps run.
	// A frame of 0.03 s at scale 2 gives Update 0.06 s, while FixedUpdate still sees 0.02.
	m_Loop.Step(2);
	EXPECT_FLOAT_EQ(probe.FixedDelta, 0.02f);
	EXPECT_TRUE(probe.InFixed);
	EXPECT_FLOAT_EQ(probe.FrameDelta, 0.06f);
	EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.03f);
	EXPECT_FALSE(Time::InFixedTimeStep());
}

TEST_F(LifecycleTest, AwakeAndOnEnableRunAtOnceStartInTheNextStartPhase) {
	MakeRecording("a");
	EXPECT_THAT(Calls(), ElementsAre("a:Awake", "a:OnEnable"));
	m_Loop.Step();
	EXPECT_THAT(CallsOf("Start"), ElementsAre("a:Start"));
	m_Loop.Step(3);
	EXPECT_EQ(CallsOf("Start").size(), 1u);
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
	SceneObject::Create("spawner").AddComponent<Spawner>();
	// Update comes after the Start phase, so the new object wakes at once but gets neither Start
	// nor LateUpdate in this frame. In the next it gets Start and Update, but no FixedUpdate,
	// because that phase precedes Start.
	m_Loop.Step();
	EXPECT_THAT(Calls(), ElementsAre("spawner:Awake", "spawner:OnEnable", "spawner:Start", "spawner:Update",
	                                 "spawned:Awake", "spawned:OnEnable", "spawner:LateUpdate"));
	Calls().clear();
	m_Loop.Step();
	EXPECT_THAT(Calls(), ElementsAre("spawner:FixedUpdate", "spawned:Start", "spawner:Update", "spawned:Update",
	                                 "spawner:LateUpdate", "spawned:LateUpdate"));
}

TEST_F(LifecycleTest, DestroyedBeforeStartNeverStarts) {
	Recording& doomed = MakeRecording("doomed");
	// Runs OnDestroy before returning, which puts "doomed:OnDestroy" first in the log. The
	// reference must not be used after this.
	Object::DestroyImmediate(&doomed.sceneObject());
	Recording& deferred = MakeRecording("deferred");
	Object::Destroy(&deferred.sceneObject());
	m_Loop.Step();
	// The deferred one is still alive in its first frame, so it does start before it goes.
	EXPECT_THAT(CallsOf("Start"), ElementsAre("deferred:Start"));
	EXPECT_THAT(CallsOf("OnDestroy"), ElementsAre("doomed:OnDestroy", "deferred:OnDestroy"));
}

TEST_F(LifecycleTest, UnderAnInactiveParentNothingWakesUntilActivated) {
	SceneObject& parent = SceneObject::Create("parent");
	parent.SetActive(false);
	MakeRecording("child", &parent.transform());
	m_Loop.Step(2);
	EXPECT_TRUE(Calls().empty());
	parent.SetActive(true);
	EXPECT_THAT(Calls(), ElementsAre("child:Awake", "child:OnEnable"));
	m_Loop.Step();
	EXPECT_THAT(CallsOf("Start"), ElementsAre("child:Start"));
	Calls().clear();
	parent.SetActive(false);
	parent.SetActive(true);
	// Awake and Start happen once; OnEnable and OnDisable with every change.
	EXPECT_THAT(Calls(), ElementsAre("child:OnDisable", "child:OnEnable"));
}

TEST_F(LifecycleTest, ATreeActivatedAtOnceIsActiveThroughoutBeforeItsFirstComponentWakes) {
	SceneObject& parent = SceneObject::Create("parent");
	parent.SetActive(false);
	Recording& child = MakeRecording("child", &parent.transform());
	// Added while the object is inactive, so Awake waits and Child can still be set.
	ChildWatcher& watcher = parent.AddComponent<ChildWatcher>();
	watcher.Child = &child;
	parent.SetActive(true);
	EXPECT_TRUE(watcher.ChildActiveWhenAwoken);
	EXPECT_TRUE(watcher.RoutineOnChildRan) << "a routine on a child starts from its parent's wake";
	// Parents still hear first: the child wakes after its parent.
	EXPECT_THAT(Calls(), ElementsAre("parent:Awake", "child:Awake", "child:OnEnable"));
	Calls().clear();
	parent.SetActive(false);
	EXPECT_FALSE(child.sceneObject().activeInHierarchy());
	EXPECT_THAT(Calls(), ElementsAre("child:OnDisable"));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdatesAndStartsOnlyOnceEnabled) {
	Recording& recording = MakeRecording("a");
	recording.SetEnabled(false);
	EXPECT_FALSE(recording.isActiveAndEnabled());
	// Two frames pass without a Start because the behaviour is disabled. Awake and OnEnable are
	// logged all the same, as they ran on creation.
	m_Loop.Step(2);
	EXPECT_THAT(Calls(), ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable"));
	recording.SetEnabled(true);
	m_Loop.Step();
	EXPECT_THAT(CallsOf("Start"), ElementsAre("a:Start"));
	EXPECT_EQ(recording.Updates, 1);
	EXPECT_TRUE(recording.isActiveAndEnabled());
}

TEST_F(LifecycleTest, ApplicationNoticesReachEveryAwakeBehaviourInCreationOrder) {
	MakeRecording("a");
	Recording& disabled = MakeRecording("b");
	// Disabled but already awake, so "b" still gets the notices; "c" has never woken and gets
	// none.
	disabled.SetEnabled(false);
	SceneObject& asleep = SceneObject::Create("asleep");
	asleep.SetActive(false);
	MakeRecording("c", &asleep.transform());
	Calls().clear();
	ApplicationLifecycle::NotifyPause(true);
	ApplicationLifecycle::NotifyFocus(false);
	// Delivers the quit notice without raising the quit request, which goes up with Quit() below.
	ApplicationLifecycle::NotifyQuit();
	EXPECT_THAT(Calls(), ElementsAre("a:Pause", "b:Pause", "a:Blur", "b:Blur", "a:Quit", "b:Quit"));
	EXPECT_FALSE(ApplicationLifecycle::IsQuitRequested());
	ApplicationLifecycle::Quit();
	EXPECT_TRUE(ApplicationLifecycle::IsQuitRequested());
}
