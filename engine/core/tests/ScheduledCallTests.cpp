#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Engine::Testing::TestLoop;

class Caller final : public Engine::Behaviour {};

class ScheduledCallTest : public ::testing::Test {
protected:
	/// A call that writes down its name and the frame it ran in.
	std::function<void()> Note(const std::string& name) {
		return [this, name] { m_Calls.push_back(name + "@" + std::to_string(m_Loop.Frame())); };
	}

	TestLoop m_Loop{0.1f};
	std::vector<std::string> m_Calls;
};

TEST_F(ScheduledCallTest, CallsLandOnScaledTimeAndZeroWaitsForTheNextFrame) {
	Caller& caller = Engine::SceneObject::Create("Caller").AddComponent<Caller>();
	m_Loop.Step();
	// Scheduled in frame 1 at 0.1 s, then the clock runs at half speed, 0.05 s a frame: 0 lands in frame 2 (0.15 s),
	// 0.09 s at 0.19 s in frame 3 (0.2 s), 0.24 s at 0.34 s in frame 6 (0.35 s).
	caller.ScheduleCall(0.24f, Note("late"));
	caller.ScheduleCall(0.0f, Note("zero"));
	caller.ScheduleCall(0.09f, Note("short"));
	Engine::Time::SetTimeScale(0.5f);
	m_Loop.Step();
	EXPECT_EQ(m_Calls, (std::vector<std::string>{"zero@2"}));
	m_Loop.Step(5);
	EXPECT_EQ(m_Calls, (std::vector<std::string>{"zero@2", "short@3", "late@6"}));
}

TEST_F(ScheduledCallTest, CancelEndsEveryCallOfOneBehaviourOnly) {
	Caller& first = Engine::SceneObject::Create("First").AddComponent<Caller>();
	Caller& second = Engine::SceneObject::Create("Second").AddComponent<Caller>();
	first.ScheduleCall(0.1f, Note("first a"));
	first.ScheduleCall(0.3f, Note("first b"));
	second.ScheduleCall(0.1f, Note("second"));
	first.CancelScheduledCalls();
	m_Loop.Step(5);
	EXPECT_EQ(m_Calls, (std::vector<std::string>{"second@1"}));
}

TEST_F(ScheduledCallTest, CallsRunOnInactiveObjectsAndEndWithTheirBehaviour) {
	Caller& inactive = Engine::SceneObject::Create("Inactive").AddComponent<Caller>();
	inactive.ScheduleCall(0.1f, Note("inactive"));
	inactive.sceneObject().SetActive(false);
	Caller& doomed = Engine::SceneObject::Create("Doomed").AddComponent<Caller>();
	doomed.ScheduleCall(0.2f, Note("doomed"));
	Engine::Object::Destroy(&doomed.sceneObject());
	// Due earlier, so it runs first; a call that schedules itself again waits for a later frame.
	Caller& chain = Engine::SceneObject::Create("Chain").AddComponent<Caller>();
	chain.ScheduleCall(0.0f, [this, &chain] {
		m_Calls.push_back("chain@" + std::to_string(m_Loop.Frame()));
		chain.ScheduleCall(0.0f, Note("again"));
	});
	m_Loop.Step(4);
	EXPECT_EQ(m_Calls, (std::vector<std::string>{"chain@1", "inactive@1", "again@2"}));
}
} // namespace
