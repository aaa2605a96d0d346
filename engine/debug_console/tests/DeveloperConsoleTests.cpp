/*
 * Tests the console from both ends: the lines it stores, read through Lines, and the labels it
 * draws, read from the scene's canvases. Log::Write stores a line at once, but the overlay catches
 * up in late update, so the tests step the loop before looking at labels. The console's state is
 * static and outlives each test; the fixture's loop and the Clear in its constructor bring it back
 * to hidden and empty.
 */
#include "engine/debug_console/DeveloperConsole.h"

#include "engine/core/EngineState.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {
std::vector<std::string> Texts(const std::vector<ConsoleLine>& lines) {
	std::vector<std::string> texts;
	for (const ConsoleLine& line : lines) {
		texts.push_back(line.Text);
	}
	return texts;
}

// The labels the overlay shows now, top first; empty when no console canvas is active.
std::vector<std::string> ShownLabels() {
	std::vector<std::string> shown;
	for (const Canvas* canvas : Object::FindAllOfType<Canvas>()) {
		// The sorting order is what tells the console's canvas from others.
		if (canvas->sortingOrder() != DeveloperConsole::SORTING_ORDER) {
			continue;
		}
		// Inactive objects are skipped, so the labels without a line don't appear as empty
		// strings.
		for (const Text* label : canvas->GetComponentsInChildren<Text>()) {
			shown.push_back(label->text());
		}
	}
	return shown;
}

class DeveloperConsoleTest : public ::testing::Test {
protected:
	// The members are built before this body runs, so the loop's engine reset comes first. Install
	// does nothing after the first test of the process.
	DeveloperConsoleTest() {
		Screen::Device().SetSize(360, 640);
		DeveloperConsole::Install();
		DeveloperConsole::Clear();
	}

	Testing::TestLoop m_Loop{0.02f};
	// Keeps the expected warnings and errors off the test output.
	Testing::LogCapture m_Quiet;
};

TEST_F(DeveloperConsoleTest, KeepsTheLastWarningAndErrorLinesAndNothingElse) {
	Log::Write(LogType::Log, "[Game] information is not shown");
	Log::Write(LogType::Warning, "[Shop] price missing");
	// Only the part before the newline is kept, so the entry takes up one line.
	Log::Write(LogType::Error, "[Save] file damaged\nsecond line of the entry");
	Log::Write(LogType::Exception, "boom");
	const std::vector<ConsoleLine> lines = DeveloperConsole::Lines();
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(Texts(lines), (std::vector<std::string>{"[Shop] price missing", "[Save] file damaged", "boom"}));
	EXPECT_EQ(lines[0].Type, LogType::Warning);
	EXPECT_EQ(lines[2].Type, LogType::Exception);

	// With the three lines above, 13 have come in and 8 fit: the three, w0 and w1 are pushed out.
	for (int i = 0; i < 10; ++i) {
		Log::Write(LogType::Warning, "w" + std::to_string(i));
	}
	EXPECT_EQ(Texts(DeveloperConsole::Lines()),
	          (std::vector<std::string>{"w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9"}));
	DeveloperConsole::Clear();
	EXPECT_TRUE(DeveloperConsole::Lines().empty());
}

TEST_F(DeveloperConsoleTest, TheOverlayFollowsTheVisibilityFlagAndTheLines) {
	Log::Write(LogType::Error, "[Ads] no fill");
	m_Loop.Step();
	EXPECT_TRUE(ShownLabels().empty()) << "hidden until asked for";

	DeveloperConsole::SetVisible(true);
	m_Loop.Step();
	EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"[Ads] no fill"}));
	Log::Write(LogType::Warning, "[Ads] retrying");
	m_Loop.Step();
	EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"[Ads] no fill", "[Ads] retrying"}));

	DeveloperConsole::Clear();
	m_Loop.Step();
	EXPECT_TRUE(ShownLabels().empty());
	// Hiding the console does not stop collection: this line arrives around the time it is hidden
	// and is there when it is shown again.
	Log::Write(LogType::Error, "[Ads] failed again");
	DeveloperConsole::SetVisible(false);
	m_Loop.Step();
	EXPECT_TRUE(ShownLabels().empty());
	DeveloperConsole::SetVisible(true);
	m_Loop.Step();
	EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"[Ads] failed again"}));
}

TEST_F(DeveloperConsoleTest, AnEngineResetHidesAndEmptiesItAndItIsMadeAgainWhenShown) {
	DeveloperConsole::SetVisible(true);
	Log::Write(LogType::Error, "before the reset");
	m_Loop.Step();
	ASSERT_EQ(ShownLabels().size(), 1u);
	// The step above has built the overlay, so the reset has real objects to remove and the
	// console must let go of its handles.
	EngineState::Reset();
	EXPECT_FALSE(DeveloperConsole::IsVisible());
	EXPECT_TRUE(DeveloperConsole::Lines().empty());
	// The reset cleared the flag, so it has to be set again. The next step then builds a new
	// overlay, which shows the new line and not the earlier one.
	DeveloperConsole::SetVisible(true);
	Log::Write(LogType::Error, "after the reset");
	m_Loop.Step();
	EXPECT_EQ(ShownLabels(), (std::vector<std::string>{"after the reset"}));
}
} // namespace
} // namespace Engine
