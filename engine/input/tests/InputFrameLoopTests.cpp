/*
 * Scripts touches and keys, steps a test loop and checks what the static Input and Screen reads
 * return. Each test creates its TestLoop first and adds the script to the input device before
 * stepping. In the first test a component records what it sees in Update, and the record is
 * compared after the last step.
 */
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Engine {
namespace {
class TouchProbe final : public Behaviour {
public:
	std::vector<TouchPhase> Phases;
	int BackPresses = 0;

protected:
	void Update() override {
		// Frames with no touch add no entry, so Phases holds one phase per touched frame.
		if (Input::touchCount() > 0) {
			Phases.push_back(Input::GetTouch(0).phase);
		}
		BackPresses += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0;
	}
};

TEST(InputFrameLoop, EveryFrameSeesItsOwnScriptedEventsThroughTheStaticReads) {
	Testing::TestLoop loop;
	ScriptedInput& script = Input::Device().AddSource(std::make_unique<ScriptedInput>());
	script.Press(1, 3, {10, 10});
	script.Move(2, 3, {15, 10});
	script.Release(4, 3, {15, 10});
	script.KeyDown(2, KeyCode::Escape);
	TouchProbe& probe = SceneObject::Create("Probe").AddComponent<TouchProbe>();
	// Frame 3 has no scripted event while the finger is down, hence Stationary. Frame 5 follows
	// the release in frame 4 and adds nothing.
	loop.Step(5);
	const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
	                                       TouchPhase::Ended};
	EXPECT_EQ(probe.Phases, expected);
	EXPECT_EQ(probe.BackPresses, 1);
}

TEST(InputFrameLoop, AResetGivesAFreshDeviceAndScreen) {
	{
		Testing::TestLoop loop;
		Input::Device().AddSource(std::make_unique<ScriptedInput>()).Press(1, 0, {1, 1});
		Screen::Device().SetSize(1080, 1920);
		loop.Step();
		EXPECT_EQ(Input::touchCount(), 1);
		EXPECT_EQ(Screen::width(), 1080);
	}
	// The loop has gone out of scope by now, so the press and the size set inside the block must
	// be gone too.
	EXPECT_EQ(Input::touchCount(), 0);
	EXPECT_EQ(Screen::width(), 0);
	Testing::LogCapture log;
	const Touch none = Input::GetTouch(0);
	EXPECT_EQ(none.fingerId, 0);
	EXPECT_EQ(log.Count(LogType::Warning, "[Input] No touch at index 0"), 1);
}
} // namespace
} // namespace Engine
