/*
 * Checks that the BRENK_LOG macros neither log nor evaluate their arguments unless BRENK_DEBUG is
 * set and not zero. CountedText counts its own calls, which shows a dropped argument even where
 * there is no log line to look at.
 */
#include "foundations/core/Debug.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace {
int s_Evaluations = 0;
// Marked maybe_unused because the macros can drop their arguments, which leaves this without a
// caller.
[[maybe_unused]] std::string CountedText() {
	++s_Evaluations;
	return "counted";
}
} // namespace

// Built twice: with BRENK_DEBUG the information forms log and evaluate their arguments; without it, neither.
TEST(DebugOnlyForms, LogAndEvaluateOnlyInDebugBuilds) {
	Engine::Testing::TestLoop loop{0.02f};
	[[maybe_unused]] const Engine::SceneObject& host = Engine::SceneObject::Create("Host");
	Engine::Testing::LogCapture capture;
	s_Evaluations = 0;
	BRENK_LOG(CountedText());
	BRENK_LOG_INFO(CountedText());
	BRENK_LOG_CAT("a", CountedText());
	BRENK_LOG_INFO_CAT(CountedText(), 1);
	BRENK_LOG_FORMAT("{0}", CountedText());
	BRENK_LOG(CountedText(), &host);
	BRENK_LOG_FORMAT(&host, "{0}!", CountedText());
#if defined(BRENK_DEBUG) && BRENK_DEBUG
	EXPECT_EQ(s_Evaluations, 7);
	EXPECT_EQ(capture.Count(Engine::LogType::Log, "counted (context: Host)"), 1);
	EXPECT_EQ(capture.Count(Engine::LogType::Log, "counted! (context: Host)"), 1);
	// Count matches the whole text, so the context lines are not included: these three come from
	// the plain, INFO and FORMAT forms, and the other four lines make up the seven.
	EXPECT_EQ(capture.Count(Engine::LogType::Log, "counted"), 3);
	EXPECT_EQ(capture.Count(Engine::LogType::Log, "acounted"), 1);
	EXPECT_EQ(capture.Count(Engine::LogType::Log, "counted1"), 1);
#else
	EXPECT_EQ(s_Evaluations, 0);
	EXPECT_TRUE(capture.Entries().empty());
#endif
}
