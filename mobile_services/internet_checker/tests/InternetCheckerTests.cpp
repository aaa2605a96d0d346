/*
 * Tests the checker against scripted pings and a controlled clock, so that no network is used. The
 * fixture notes when each ping starts, and the tests step the loop to just before and just after
 * the expected moment. Reachability and the ping script are global settings, which the fixture
 * restores when it is destroyed. The stored flag is read back through a separate field of the same
 * key.
 */
#include "mobile_services/internet_checker/InternetChecker.h"

#include "mobile_services/testing/RecordingAnalytics.h"
#include "mobile_services/testing/ToolkitTestWorld.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/network/Ping.h"
#include "engine/prefs/PreferenceStore.h"
#include "foundations/prefs_fields/BoolPrefsField.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using Engine::Ping;
using Tarvo::MobileToolkit::InternetChecker;
using Tarvo::MobileToolkit::Testing::RecordingAnalytics;

namespace {
// An answer time that the clock cannot reach, so the ping stays pending until the checker gives
// up.
constexpr double NEVER = std::numeric_limits<double>::infinity();

// Frames of 0.125 s (exact in binary); every ping answers as the test scripts it and the real-time second it was
// started is noted.
struct Checker : testing::Test {
	Tarvo::MobileToolkit::Testing::ToolkitTestWorld World{0.125f};
	Ping::ScriptedAnswer Answer{1.0, 20};
	std::vector<double> PingStarts;

	Checker() {
		// The script holds a pointer to this fixture, so the destructor has to clear it before the
		// next test.
		Ping::SetScriptForTests([this](std::string_view) {
			PingStarts.push_back(Engine::Time::RealtimeSinceStartupAsDouble());
			return Answer;
		});
	}
	~Checker() override {
		Ping::SetScriptForTests({});
		// One of the tests may have switched reachability off, which would otherwise carry over
		// into those that follow.
		Engine::Application::SetInternetReachability(Engine::NetworkReachability::ViaLocalAreaNetwork);
	}
	static void Launch() { Engine::SceneObject::Create("InternetChecker").AddComponent<InternetChecker>(); }
	[[nodiscard]] static bool StoredFirstTest() {
		return Tarvo::PrefsFields::BoolPrefsField("InternetChecker_FirstConnectionTest", false).GetValue();
	}
};
} // namespace

TEST_F(Checker, TheAnswerWithinTwoSecondsDecidesTheQuality) {
	const struct Case {
		const char* Name;
		Ping::ScriptedAnswer Answer;
		int FramesToResult;
		bool HighQuality;
	} cases[] = {
	    // Started in the first frame's Start and polled from that frame on, 0.125 s added to its clock per frame.
	    {"answer at 1 s", {1.0, 20}, 9, true},
	    {"answer at 2.5 s counts as none after 2 s", {2.5, 20}, 17, false},
	    {"never answers", {NEVER, 0}, 17, false},
	    {"failed at once", {0.0, -1}, 1, false},
	};
	// The first poll happens at clock 0, so an answer at 1 s is seen after 8 more frames of 0.125
	// s, on frame 9. The 2 s limit takes 16 more frames and ends on frame 17.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// Removes the previous case's checker at once, so each case starts untested.
		Engine::Object::DestroyImmediate(Engine::Object::FindFirstOfType<InternetChecker>());
		Answer = c.Answer;
		Launch();
		// Stops one frame short, to pin the result to an exact frame and not merely to some frame
		// before it.
		World.Sdk.Loop.Step(c.FramesToResult - 1);
		EXPECT_FALSE(InternetChecker::HasTestedConnection());
		EXPECT_TRUE(InternetChecker::HasHQConnection()) << "untested reads as a good connection";
		World.Sdk.Loop.Step(1);
		EXPECT_TRUE(InternetChecker::HasTestedConnection());
		EXPECT_EQ(InternetChecker::HasHQConnection(), c.HighQuality);
	}
}

TEST_F(Checker, TheNextTestStartsTwoMinutesOfRealTimeAfterTheLastEnded) {
	Answer = {NEVER, 0};
	Launch();
	// Pings start at about 0, 122 and 244 s; a fourth would need 366 s.
	World.Sdk.StepSeconds(300.0);
	ASSERT_EQ(PingStarts.size(), 3u);
	// Timed out in the frame whose clock reached 2 s, then 120 s of real time.
	EXPECT_NEAR(PingStarts[1] - PingStarts[0], 122.0, 0.15);
	EXPECT_NEAR(PingStarts[2] - PingStarts[1], 122.0, 0.15);
}

TEST_F(Checker, WithoutReachabilityTheConnectionIsPoorForTheWholeRunAndNeverPinged) {
	Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
	Launch();
	World.Sdk.Loop.Step(1);
	EXPECT_TRUE(InternetChecker::HasTestedConnection());
	EXPECT_FALSE(InternetChecker::HasHQConnection());
	// A failed test counts as the first test ever just as a good one does.
	EXPECT_TRUE(StoredFirstTest()) << "set at once";
	// Long enough for two further tests if the repeating routine had been started.
	World.Sdk.StepSeconds(250.0);
	EXPECT_TRUE(PingStarts.empty());
}

TEST_F(Checker, TheFirstLaunchEverSendsBothEventsAndLaterLaunchesOnlyTheConnectionEvent) {
	RecordingAnalytics::InstallAndInitialize();
	InternetChecker::SendAnalytics();
	EXPECT_TRUE(RecordingAnalytics::Received().empty()) << "nothing before the first test";

	Launch();
	// Ten frames, one more than the answer at 1 s needs.
	World.Sdk.StepSeconds(1.25);
	EXPECT_TRUE(StoredFirstTest());
	InternetChecker::SendAnalytics();
	EXPECT_EQ(RecordingAnalytics::Received(), (std::vector<std::string>{"first_connection_group {high_quality: true}",
	                                                                    "connection_group {high_quality: true}"}));

	// The next launch: a fresh engine on the same stored values, this time in flight mode.
	Engine::Object::DestroyImmediate(Engine::Object::FindFirstOfType<InternetChecker>());
	// Reading the values again from the store shows that the flag was really saved and not just
	// held in memory.
	World.ReopenPreferenceStore();
	RecordingAnalytics::Received().clear();
	Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
	Launch();
	World.Sdk.Loop.Step(1);
	InternetChecker::SendAnalytics();
	// The stored flag alone suppresses the first-connection event here, as this checker too has
	// just completed its first test of the run.
	EXPECT_EQ(RecordingAnalytics::Received(), (std::vector<std::string>{"connection_group {high_quality: false}"}));
}

// Uses a world of its own without the fixture, as no ping is ever started.
TEST(CheckerAbsent, AGoodConnectionIsAssumedAndNothingIsSent) {
	Tarvo::MobileToolkit::Testing::ToolkitTestWorld world;
	EXPECT_TRUE(InternetChecker::HasHQConnection());
	EXPECT_FALSE(InternetChecker::HasTestedConnection());
	InternetChecker::SendAnalytics();
}
