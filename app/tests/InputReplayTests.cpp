/*
 * Tests InputReplay from both ends: hand-made events played through the input device, and files
 * opened from disk. In the playing tests the replay is added to the device as a source, each loop
 * step runs one frame, and FrameView then turns what Input reports into text to compare. The file
 * test checks that a refused file gives no replay and one logged reason.
 */
#include "InputReplay.h"

#include "engine/input/Input.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace Brenk::App::Testing {
namespace {
using Tarvo::Controls::InputData;
using Kind = Tarvo::Controls::InputEvent;

// The kind is stored as a plain int in InputData, which is why a test can also build an event with
// a kind outside the enum.
InputData Recorded(const float stamp, const int id, const Kind kind, const Engine::Vector2 position) {
	return InputData{stamp, id, position, static_cast<int>(kind), {}, false};
}

// What the frame's touches and mouse button show, "" when every finger stands still.
std::string FrameView() {
	// Indexed by the value of TouchPhase, so the order of these words must follow the enum.
	static const char* const phases[] = {"began", "moved", "stationary", "ended", "canceled"};
	std::string view;
	for (const Engine::Touch& touch : Engine::Input::touches()) {
		if (touch.phase == Engine::TouchPhase::Stationary) {
			continue;
		}
		char text[64];
		// Each touch ends in a space, which is why the expected texts without a mouse part end in
		// one.
		std::snprintf(text, sizeof(text), "#%d %s %.0f,%.0f ", touch.fingerId, phases[static_cast<int>(touch.phase)],
		              touch.position.x, touch.position.y);
		view += text;
	}
	if (Engine::Input::GetMouseButtonDown(Engine::MouseButton::Left)) {
		view += "mouse down";
	}
	if (Engine::Input::GetMouseButtonUp(Engine::MouseButton::Left)) {
		view += "mouse up";
	}
	return view;
}

TEST(InputReplay, EveryEventReachesTheDeviceInTheFrameItsStampIsReachedAndInFileOrder) {
	Engine::Testing::TestLoop loop{1.0f / 60.0f};
	// The clock has run before the replay starts: stamps count from the replay's first frame.
	loop.Step(7);
	// The device takes ownership and gives back a reference, through which the pending count can
	// still be asked at the end.
	InputReplay& replay = Engine::Input::Device().AddSource(std::make_unique<InputReplay>(std::deque<InputData>{
	    Recorded(0.0f, 0, Kind::Pressed, {10, 20}),
	    Recorded(0.0f, 0, Kind::Held, {10, 20}),
	    Recorded(0.05f, 0, Kind::Moved, {30, 40}),
	    Recorded(0.06f, 0, Kind::Moved, {35, 45}),
	    Recorded(0.1f, 0, Kind::Released, {35, 45}),
	    Recorded(0.2f, 2, Kind::Pressed, {100, 200}),
	    InputData{0.2f, 2, {500, 500}, 9, {}, false}, // a kind the recorder never writes
	    Recorded(0.25f, 2, Kind::Released, {110, 210}),
	}));
	std::vector<std::string> seen;
	// At 60 frames a second, stamp 0.05 is due in frame 4 (3/60 s) and 0.06 in frame 5 (4/60 s,
	// about 0.067). As a float 0.05 is slightly more than 3/60, so the replay's stamp tolerance
	// matters here. The Held event and the unknown kind show nothing, yet both leave the queue.
	for (int frame = 1; frame <= 16; ++frame) {
		loop.Step();
		if (const std::string view = FrameView(); !view.empty()) {
			seen.push_back(std::to_string(frame) + ": " + view);
		}
	}
	// Frame k runs at (k - 1) / 60 s of replay time; the mouse stands for finger 0, other ids are touch fingers.
	EXPECT_EQ(seen, (std::vector<std::string>{
	                    "1: #0 began 10,20 mouse down",
	                    "4: #0 moved 30,40 ",
	                    "5: #0 moved 35,45 ",
	                    "7: #0 ended 35,45 mouse up",
	                    "13: #2 began 100,200 ",
	                    "16: #2 ended 110,210 ",
	                }));
	EXPECT_EQ(replay.PendingCount(), 0u) << "the last event goes out in the frame of its stamp";
}

// Both stamps lie between frame 2 (about 0.017 s) and frame 3 (about 0.033 s), so the replay sends
// both events in frame 3. The device is expected to show the release one frame later.
TEST(InputReplay, APressAndReleaseInOneFrameStillShowAsATap) {
	Engine::Testing::TestLoop loop{1.0f / 60.0f};
	Engine::Input::Device().AddSource(std::make_unique<InputReplay>(std::deque<InputData>{
	    Recorded(0.03f, 0, Kind::Pressed, {5, 6}),
	    Recorded(0.031f, 0, Kind::Released, {5, 6}),
	}));
	std::vector<std::string> seen;
	for (int frame = 1; frame <= 5; ++frame) {
		loop.Step();
		// Empty views are kept here, so the position in the list tells the frame.
		seen.push_back(FrameView());
	}
	EXPECT_EQ(seen, (std::vector<std::string>{"", "", "#0 began 5,6 mouse down", "#0 ended 5,6 mouse up", ""}));
}

TEST(InputReplay, AMissingOrDamagedFileOpensNoReplayAndSaysWhy) {
	const struct Case {
		const char* Name;
		const char* Text; // none: no file
		const char* Reason;
	} cases[] = {
	    {"missing", nullptr, "it is missing"},
	    {"seven fields", "0;0;1;2;2;0;0\n", "its lines have 7 fields"},
	    {"no number", "0;0;1;2;2;0;0;False\nsoon;0;1;2;3;0;0;False\n", "line 2 holds a field that is no number"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A fresh folder for each case keeps the file name the same in the expected message
		// without one case finding another's file.
		Engine::Testing::TemporaryFolder folder;
		const std::filesystem::path path = folder.Path() / "play.csv";
		if (c.Text != nullptr) {
			std::ofstream(path) << c.Text;
		}
		Engine::Testing::LogCapture log;
		EXPECT_EQ(InputReplay::Open(path), nullptr);
		EXPECT_EQ(log.Count(Engine::LogType::Error,
		                    std::string("[Input Recorder] Sequence play.csv read as empty: ") + c.Reason),
		          1);
	}
	Engine::Testing::TemporaryFolder folder;
	// Two lines of eight fields give two events, both still pending because no frame has collected
	// them.
	std::ofstream(folder.Path() / "good.csv") << "0;0;1;2;2;0;0;True\n0.5;0;1;2;3;0;0;False\n";
	const std::unique_ptr<InputReplay> good = InputReplay::Open(folder.Path() / "good.csv");
	ASSERT_NE(good, nullptr);
	EXPECT_EQ(good->PendingCount(), 2u);
}
} // namespace
} // namespace Brenk::App::Testing
