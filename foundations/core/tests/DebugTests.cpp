/*
 * Calls Debug's logging, formatting, console and drawing functions and checks what they leave in
 * the engine: captured log entries, console lines and overlay lines. A LogCapture must exist
 * before the calls it is to record, and the tests that use scene objects, the console or the
 * overlay also hold a TestLoop. The assertion forms are expected to leave no entry at all.
 */
#include "foundations/core/Debug.h"

#include "engine/core/SceneObject.h"
#include "engine/debug_console/DeveloperConsole.h"
#include "engine/debug_draw/DebugLines.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using Engine::LogType;
using Engine::Testing::LogCapture;

TEST(DebugCat, JoinsTextFormsInOrderAndSkipsAbsentValues) {
	LogCapture capture;
	const char* absent = nullptr;
	Debug::LogErrorCat("a", absent, 3);
	// A bool is written as True, while an empty optional and a null pointer add nothing, so the
	// text ends right after "n=".
	Debug::LogWarningCat("x=", 1.5, " ok=", true, " n=", std::optional<int>{}, nullptr);
	ASSERT_EQ(capture.Entries().size(), 2u);
	EXPECT_EQ(capture.Count(LogType::Error, "a3"), 1);
	EXPECT_EQ(capture.Count(LogType::Warning, "x=1.5 ok=True n="), 1);
}

TEST(DebugFormat, ExpandsIndexedArgumentsAndEscapedBraces) {
	const struct Case {
		const char* Format;
		std::vector<std::string> Arguments;
		const char* Expected;
	} cases[] = {
	    {"{0} of {1}", {"3", "5"}, "3 of 5"}, {"{1}{0}{1}", {"a", "b"}, "bab"},
	    {"{{0}} stays", {"x"}, "{0} stays"},  {"missing {2}", {"x"}, "missing {2}"},
	    {"open { brace", {}, "open { brace"}, {"{0:F2}", {"1.5"}, "1.5"},
	};
	// A placeholder with no matching argument stays as written, as does a lone brace. The suffix
	// in {0:F2} is accepted but not applied: the arguments are already text, so 1.5 does not
	// become 1.50.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Format);
		EXPECT_EQ(Debug::Format(c.Format, c.Arguments), c.Expected);
	}
}

TEST(DebugFormat, FormatFormsReachTheLogWithTheirLevel) {
	LogCapture capture;
	Debug::LogWarningFormat("[Tag] {0} failed after {1} tries", "load", 3);
	// 2.25 is exact in binary, so its text has no rounding digits.
	Debug::LogErrorFormat("{0}", 2.25f);
	Debug::LogException(std::runtime_error("boom"));
	EXPECT_EQ(capture.Count(LogType::Warning, "[Tag] load failed after 3 tries"), 1);
	EXPECT_EQ(capture.Count(LogType::Error, "2.25"), 1);
	EXPECT_EQ(capture.Count(LogType::Exception, "boom"), 1);
}

TEST(DebugContext, EveryContextFormAddsTheObjectsNameToItsLine) {
	Engine::Testing::TestLoop loop{0.02f};
	const Engine::SceneObject& wagon = Engine::SceneObject::Create("Wagon 3");
	// A null context is allowed and leaves the line without a suffix.
	const Engine::Object* none = nullptr;
	LogCapture capture;
	Debug::LogWarning("[Train] off the rails", &wagon);
	Debug::LogError("[Train] no passengers", &wagon);
	Debug::LogWarningFormat(&wagon, "[Train] {0} of {1} seats", 2, 8);
	Debug::LogErrorFormat(&wagon, "[Train] speed {0}", 1.5);
	Debug::LogException(std::runtime_error("derailed"), &wagon);
	Debug::LogError("[Train] no context", none);
	Debug::LogWarningFormat(none, "[Train] {0}", "plain");
	const struct Case {
		LogType Type;
		const char* Line;
	} cases[] = {
	    {LogType::Warning, "[Train] off the rails (context: Wagon 3)"},
	    {LogType::Error, "[Train] no passengers (context: Wagon 3)"},
	    {LogType::Warning, "[Train] 2 of 8 seats (context: Wagon 3)"},
	    {LogType::Error, "[Train] speed 1.5 (context: Wagon 3)"},
	    {LogType::Exception, "derailed (context: Wagon 3)"},
	    {LogType::Error, "[Train] no context"},
	    {LogType::Warning, "[Train] plain"},
	};
	// Checked first, so that one match for each case also means no further entry was logged.
	ASSERT_EQ(capture.Entries().size(), std::size(cases));
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Line);
		EXPECT_EQ(capture.Count(c.Type, c.Line), 1);
	}
	// Empties the capture so that the last check sees only the assertion forms, which stay silent
	// with a context too.
	capture.Clear();
	Debug::LogAssertion("never", &wagon);
	Debug::LogAssertionFormat(&wagon, "never {0}", 1);
	EXPECT_TRUE(capture.Entries().empty());
}

TEST(DebugDeveloperConsole, TheFlagShowsTheEnginesConsoleAndClearingEmptiesIt) {
	Engine::Testing::TestLoop loop{0.02f};
	LogCapture quiet;
	Debug::SetDeveloperConsoleVisible(true);
	EXPECT_TRUE(Debug::developerConsoleVisible());
	Debug::LogError("[Save] damaged");
	ASSERT_FALSE(Engine::DeveloperConsole::Lines().empty());
	// The newest line is at the back, so lines already in the console would not disturb this.
	EXPECT_EQ(Engine::DeveloperConsole::Lines().back().Text, "[Save] damaged");
	Debug::ClearDeveloperConsole();
	EXPECT_TRUE(Engine::DeveloperConsole::Lines().empty());
	Debug::SetDeveloperConsoleVisible(false);
	EXPECT_FALSE(Debug::developerConsoleVisible());
}

TEST(DebugAssertions, DoNothing) {
	LogCapture capture;
	// The condition is false on purpose; a true one would prove nothing about silence.
	Debug::Assert(false, "never logged");
	Debug::AssertCat(false, "a", 1);
	Debug::LogAssertion("never");
	EXPECT_TRUE(capture.Entries().empty());
}

TEST(DebugDrawing, RaysAndLinesReachTheOverlayForTheirDuration) {
	Engine::Testing::TestLoop loop{0.125f};
	// The second argument is an offset, not an end point: (1, 2, 3) plus (0, 0, 2) ends at (1, 2,
	// 5).
	Debug::DrawRay({1, 2, 3}, {0, 0, 2}, Engine::Color::red, 1.0f, false);
	Debug::DrawLine({0, 0, 0}, {1, 1, 1});
	// A reference to the live list, not a copy, so it shows the change after the step below.
	const std::vector<Engine::DebugLine>& lines = Engine::DebugLines::Lines();
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0].End, Engine::Vector3(1, 2, 5));
	EXPECT_EQ(lines[0].Colour, Engine::Color::red);
	EXPECT_FALSE(lines[0].DepthTest);
	EXPECT_EQ(lines[1].Colour, Engine::Color::white);
	EXPECT_TRUE(lines[1].DepthTest);
	// One step of 0.125 expires the line drawn with the default duration, while the ray, with 1.0,
	// remains.
	loop.Step(1);
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_EQ(lines[0].Start, Engine::Vector3(1, 2, 3));
}

TEST(DebugBuildFlag, FollowsTheDevelopmentBuild) {
#if defined(BRENK_DEBUG) && BRENK_DEBUG
	EXPECT_TRUE(Debug::isDebugBuild());
#else
	EXPECT_FALSE(Debug::isDebugBuild());
#endif
}
