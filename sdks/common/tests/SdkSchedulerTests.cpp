/*
 * Steps frames of a chosen length to check when and in what order delayed work arrives and what a
 * reset drops, then checks the line format of the record.
 */
#include "sdks/common/SdkRecord.h"
#include "sdks/common/SdkScheduler.h"
#include "sdks/testing/SdkTestEnvironment.h"

#include "engine/core/EngineState.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using Sdks::Common::SdkRecord;
using Sdks::Common::SdkScheduler;

TEST(SdkScheduler, DeliversOnTheFrameAfterTheDelayInDueOrder) {
	Sdks::Testing::SdkTestEnvironment sdk{0.1f};
	std::vector<std::string> delivered;
	std::vector<int> frames;
	// The longest delay is added first, so delivery in order of adding would fail the test.
	SdkScheduler::After(0.25, [&] {
		delivered.push_back("late");
		frames.push_back(Engine::Time::FrameCount());
	});
	SdkScheduler::After(0.0, [&] {
		delivered.push_back("at once");
		frames.push_back(Engine::Time::FrameCount());
	});
	SdkScheduler::After(0.15, [&] {
		delivered.push_back("middle");
		frames.push_back(Engine::Time::FrameCount());
	});
	sdk.Loop.Step(5);
	// Frames of 0.1 s end at 0.1, 0.2, 0.3: due work is posted then and delivered first thing in the next frame.
	EXPECT_EQ(delivered, (std::vector<std::string>{"at once", "middle", "late"}));
	// The 0.0 s work is posted at the end of frame 1 and runs in frame 2; 0.15 s is reached at
	// 0.2, the end of frame 2, and runs in 3; 0.25 s is reached at 0.3 and runs in 4.
	EXPECT_EQ(frames, (std::vector<int>{2, 3, 4}));
}

TEST(SdkScheduler, EngineResetDropsWaitingAndPostedWork) {
	Sdks::Testing::SdkTestEnvironment sdk{0.1f};
	int calls = 0;
	SdkScheduler::After(0.0, [&] { ++calls; });
	SdkScheduler::After(1.0, [&] { ++calls; });
	// After this frame the first item sits in the main-thread queue while the second still waits,
	// so the reset has to empty both places.
	sdk.Loop.Step(1);
	Engine::EngineState::Reset();
	// Twenty frames of 0.1 s make 2 s, past the 1 s delay.
	sdk.Loop.Step(20);
	EXPECT_EQ(calls, 0);
	EXPECT_EQ(SdkScheduler::PendingCount(), 0);
}

TEST(SdkRecord, WritesOneParsableLinePerEntryWithTheFrame) {
	Sdks::Testing::SdkTestEnvironment sdk;
	sdk.Loop.Step(2);
	// The text holds a real line break; it must be escaped in the output, or the entry would
	// spread over two lines.
	SdkRecord::Write("probe", Sdks::Common::JsonObject({{"call", "First"}, {"text", "a\nb"}}));
	SdkRecord::Write("probe", Sdks::Common::JsonObject({{"call", "Second"}}));
	std::ifstream file(sdk.Folder.Path() / "sdk" / "probe.jsonl");
	std::vector<std::string> lines;
	for (std::string line; std::getline(file, line);) {
		lines.push_back(line);
	}
	EXPECT_EQ(lines, (std::vector<std::string>{R"({"call":"First","text":"a\nb","frame":2})",
	                                           R"({"call":"Second","frame":2})"}));
}
