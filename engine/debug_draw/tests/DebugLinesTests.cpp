#include "engine/debug_draw/DebugLines.h"

#include "engine/core/FrameLoop.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using Engine::DebugLines;
using Engine::FramePhase;

// How many lines the renderer would see in each of the next frames.
std::vector<int> LinesSeenAtRender(Engine::Testing::TestLoop& loop, const int frames) {
	std::vector<int> seen;
	const Engine::Subscription render = Engine::FrameLoop::AddPhaseHook(
	    FramePhase::Render, [&seen] { seen.push_back(static_cast<int>(DebugLines::Lines().size())); });
	loop.Step(frames);
	return seen;
}
} // namespace

TEST(DebugLines, LastForTheirDurationOrOneFrame) {
	const struct Case {
		const char* Name;
		float Duration;
		std::vector<int> Seen;
	} cases[] = {
	    {"zero lasts one frame", 0.0f, {1, 0, 0}},
	    {"negative is as zero", -1.0f, {1, 0, 0}},
	    // Added at 0.125 s: shown in the frames at 0.125, 0.25 and 0.375 s, the last one its duration reaches.
	    {"a quarter second at 0.125 s frames", 0.25f, {1, 1, 1, 0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop{0.125f};
		// Added during the frame, as a behaviour's Update would.
		const Engine::Subscription update = Engine::FrameLoop::AddPhaseHook(FramePhase::Update, [&c, &loop] {
			if (loop.Frame() == 1) {
				DebugLines::Add({0, 0, 0}, {1, 0, 0}, Engine::Color::red, c.Duration, true);
			}
		});
		EXPECT_EQ(LinesSeenAtRender(loop, static_cast<int>(c.Seen.size())), c.Seen);
	}
}

TEST(DebugLines, EngineResetDropsThem) {
	Engine::Testing::TestLoop loop{0.125f};
	DebugLines::Add({0, 0, 0}, {0, 1, 0}, Engine::Color::white, 10.0f, false);
	ASSERT_EQ(DebugLines::Lines().size(), 1u);
	Engine::Testing::TestLoop fresh{0.125f};
	EXPECT_TRUE(DebugLines::Lines().empty());
}
