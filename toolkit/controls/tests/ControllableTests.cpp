/*
 * Feeds scripted touch steps straight into the hub and compares what a listening receiver wrote
 * down with the expected text. A script passes through Play, which makes one hub call per step,
 * then through the receiver's log, and Gestures can strip that log down to taps and swipes. Time
 * stamps come from the script rather than a clock, so durations are exact and nothing waits. The
 * last test leaves touches aside and checks the conversions from pixels to centimetres and
 * viewport fractions.
 */
#include "ControlsTestSupport.h"

#include "engine/testing/LogCapture.h"

namespace Tarvo::Controls {
namespace {
using Engine::Vector2;
using Testing::ControlsTest;
using Testing::RecordingControllable;

enum class Kind { Press, Move, Held, Release, Lock, Unlock };
// Lock and unlock steps give only What and leave the rest at its defaults. Id comes last so that
// single-finger scripts can omit it and use finger 0.
struct Step {
	Kind What;
	Vector2 Position;
	float Time = 0.0f;
	int Id = 0;
};

void Play(ControlManager& hub, const std::vector<Step>& steps) {
	for (const Step& step : steps) {
		switch (step.What) {
		case Kind::Press: hub.NotifyInputPressed(step.Id, step.Position, step.Time); break;
		// The third argument is the same for each move and the recording receiver drops it, so
		// expectations here can rest only on positions and times.
		case Kind::Move: hub.NotifyInputMoved(step.Id, step.Position, Vector2(1, 1), step.Time); break;
		case Kind::Held: hub.NotifyInputHeld(step.Id, step.Position, step.Time); break;
		case Kind::Release: hub.NotifyInputReleased(step.Id, step.Position, step.Time); break;
		// Lock and Unlock must use the same name, or the unlock would not match the lock taken
		// earlier in the script.
		case Kind::Lock: hub.AddLock("A"); break;
		case Kind::Unlock: hub.ReleaseLock("A"); break;
		}
	}
}

/// Only the gestures of a log, so the raw events need not be spelled out in every case.
std::vector<std::string> Gestures(const std::vector<std::string>& log) {
	std::vector<std::string> gestures;
	for (const std::string& entry : log) {
		// Entries are matched by their leading word and keep their order, so a new gesture text in
		// the receiver needs its prefix added here or it is silently dropped.
		if (entry.starts_with("tap") || entry.starts_with("double") || entry.starts_with("swipe")) {
			gestures.push_back(entry);
		}
	}
	return gestures;
}

TEST_F(ControlsTest, GesturesOfScriptedTouchStreams) {
	// x = 300 lies well right of the 50 px UI strip, so touches here count as off the UI.
	const Vector2 at(300, 300);
	// At 100 dpi a swipe needs sqrt(0.6) cm, about 30.5 px; a tap stays under 10 px and 0.2 s.
	const struct Case {
		const char* Name;
		std::vector<Step> Steps;
		// Gestures in the order raised; an empty list means none may be raised. A tap gives the
		// release position, a swipe the way from press to release: 300,300 to 300,260 gives 0,-40,
		// with y growing upwards.
		std::vector<std::string> Expected;
	} cases[] = {
	    {"tap", {{Kind::Press, at, 0.0f}, {Kind::Release, Vector2(303, 300), 0.1f}}, {"tap #0 303,300"}},
	    {"slow press is no tap", {{Kind::Press, at, 0.0f}, {Kind::Release, at, 0.25f}}, {}},
	    {"moved too far for a tap, too little for a swipe",
	     {{Kind::Press, at, 0.0f}, {Kind::Release, Vector2(320, 300), 0.1f}},
	     {}},
	    {"three quick taps: tap, double tap, tap",
	     {{Kind::Press, at, 0.0f},
	      {Kind::Release, at, 0.05f},
	      {Kind::Press, Vector2(310, 300), 0.2f},
	      {Kind::Release, Vector2(310, 300), 0.25f},
	      {Kind::Press, at, 0.4f},
	      {Kind::Release, at, 0.45f}},
	     {"tap #0 300,300", "double #0 310,300", "tap #0 300,300"}},
	    {"double tap measured from the first press to the second release",
	     {{Kind::Press, at, 0.0f}, {Kind::Release, at, 0.1f}, {Kind::Press, at, 0.45f}, {Kind::Release, at, 0.55f}},
	     {"tap #0 300,300", "tap #0 300,300"}},
	    {"swipe right", {{Kind::Press, at, 0.0f}, {Kind::Release, Vector2(400, 300), 0.1f}}, {"swipe #0 100,0"}},
	    {"swipe left", {{Kind::Press, at, 0.0f}, {Kind::Release, Vector2(200, 300), 0.1f}}, {"swipe #0 -100,0"}},
	    {"swipe up", {{Kind::Press, at, 0.0f}, {Kind::Release, Vector2(300, 400), 0.1f}}, {"swipe #0 0,100"}},
	    {"swipe down", {{Kind::Press, at, 0.0f}, {Kind::Release, Vector2(300, 260), 0.2f}}, {"swipe #0 0,-40"}},
	    {"swipe too slow", {{Kind::Press, at, 0.0f}, {Kind::Release, Vector2(400, 300), 0.3f}}, {}},
	    {"swipe measured at release, not at the last move",
	     {{Kind::Press, at, 0.0f}, {Kind::Move, Vector2(400, 300), 0.05f}, {Kind::Release, Vector2(350, 300), 0.1f}},
	     {"swipe #0 50,0"}},
	    {"press and release over UI",
	     {{Kind::Press, Vector2(20, 300), 0.0f}, {Kind::Release, Vector2(22, 300), 0.1f}},
	     {}},
	    {"press over UI, release off UI is tested",
	     {{Kind::Press, Vector2(45, 300), 0.0f}, {Kind::Release, Vector2(52, 300), 0.1f}},
	     {"tap #0 52,300"}},
	    {"release while locked is lost",
	     {{Kind::Press, at, 0.0f}, {Kind::Lock}, {Kind::Release, at, 0.1f}, {Kind::Unlock}},
	     {}},
	    {"finger held through a lock, lifted after the unlock",
	     {{Kind::Press, at, 0.0f}, {Kind::Lock}, {Kind::Unlock}, {Kind::Held, at, 0.05f}, {Kind::Release, at, 0.1f}},
	     {}},
	    {"finger pressed during a lock",
	     {{Kind::Lock}, {Kind::Press, at, 0.0f}, {Kind::Unlock}, {Kind::Move, at, 0.05f}, {Kind::Release, at, 0.1f}},
	     {}},
	    {"release of an unknown finger", {{Kind::Release, at, 0.1f}}, {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A new receiver for each case keeps the log and half-finished touches of one script out
		// of the next, even though the stamps start again near 0.
		RecordingControllable receiver;
		receiver.StartControls();
		Play(Hub(), c.Steps);
		EXPECT_EQ(Gestures(receiver.Log), c.Expected);
		// The hub is shared by all cases, so this receiver must stop listening before the next one
		// starts.
		receiver.StopControls();
	}
}

TEST_F(ControlsTest, ReleaseRaisesSwipeThenTapThenTheReleaseItself) {
	RecordingControllable receiver;
	receiver.StartControls();
	// A tiny swipe threshold lets a 5 px release pass both tests.
	receiver.SetSwipeThresholds(0.001f, 0.25f, false);
	// 5 px at 100 dpi is 0.127 cm, whose square 0.016 clears 0.001, while 5 px and 0.1 s also stay
	// inside the tap limits.
	Play(Hub(), {{Kind::Press, Vector2(300, 300), 0.0f, 4}, {Kind::Release, Vector2(305, 300), 0.1f, 4}});
	// The whole log is compared, because the place of the gestures before the raw release is what
	// matters here. Finger 4 shows that the id is carried through.
	const std::vector<std::string> expected{"reset", "press #4 300,300", "swipe #4 5,0", "tap #4 305,300",
	                                        "release #4 305,300"};
	EXPECT_EQ(receiver.Log, expected);
}

TEST_F(ControlsTest, SwipeOnMoveIsRaisedOnceWhileMoving) {
	RecordingControllable receiver;
	receiver.StartControls();
	receiver.SetSwipeThresholds(0.6f, 0.25f, true);
	// The first move covers 20 px, short of the 30.5 px needed; the second covers 100 px and
	// raises the swipe. The later move and the release are also far and quick enough, yet must add
	// nothing.
	Play(Hub(), {{Kind::Press, Vector2(300, 300), 0.0f},
	             {Kind::Move, Vector2(320, 300), 0.05f},
	             {Kind::Move, Vector2(400, 300), 0.1f},
	             {Kind::Move, Vector2(450, 300), 0.15f},
	             {Kind::Release, Vector2(460, 300), 0.2f}});
	const std::vector<std::string> expected{"swipe #0 100,0"};
	EXPECT_EQ(Gestures(receiver.Log), expected);
}

TEST_F(ControlsTest, DebugStringListsRecordsInTheOrderFirstSeen) {
	RecordingControllable receiver;
	receiver.StartControls();
	// Finger 7 comes first and finger 2 second, so sorting by id would fail the check. 300.34 and
	// 1.26 show the rounding to one decimal.
	Play(Hub(), {{Kind::Press, Vector2(300, 300.34f), 1.26f, 7},
	             {Kind::Press, Vector2(20, 10), 2.0f, 2},
	             {Kind::Move, Vector2(301.5f, 310), 1.5f, 7},
	             {Kind::Release, Vector2(20, 10), 2.1f, 2}});
	// A move changes Pos and TS but leaves the press values IPos and ITS alone. A released finger
	// keeps its line, marked FREE.
	EXPECT_EQ(receiver.GetDebugString(), "[7] IPos=300.0,300.3 | Pos=301.5,310.0 | ITS=1.3 | TS=1.5 \n[2] FREE\n");
	Play(Hub(), {{Kind::Press, Vector2(20, 10), 3.0f, 2}});
	// The same finger fills its record again, and x = 20 lies on the UI strip, hence PressOnUI.
	// Only this line is searched for, as finger 7 is still listed.
	EXPECT_NE(receiver.GetDebugString().find("[2] IPos=20.0,10.0 | Pos=20.0,10.0 | ITS=3.0 | TS=3.0 | PressOnUI\n"),
	          std::string::npos);
}

TEST_F(ControlsTest, CentimetresUseTheScreenDensityOrALoggedFallback) {
	const Vector2 cm = ControlManager::ScreenToCmPoint(Vector2(100, 50));
	EXPECT_NEAR(cm.x, 2.54f, 1e-5f);
	EXPECT_NEAR(cm.y, 1.27f, 1e-5f);
	const Vector2 viewport = ControlManager::ScreenToViewportPoint(Vector2(250, 500));
	EXPECT_NEAR(viewport.x, 0.25f, 1e-6f);
	EXPECT_NEAR(viewport.y, 0.25f, 1e-6f);

	Engine::Testing::LogCapture log;
	Engine::ScreenDevice unknown;
	unknown.SetDpi(0.0f);
	Hub().SetDevice(nullptr, &unknown);
	// 160 px giving 2.54 cm, one inch, means that an unknown density is treated as 160 dpi.
	EXPECT_NEAR(ControlManager::ScreenToCmPoint(Vector2(160, 0)).x, 2.54f, 1e-5f);
	EXPECT_NEAR(ControlManager::ScreenToCmPoint(Vector2(320, 0)).x, 5.08f, 1e-5f);
	// Two conversions have run by now, but the warning may appear only once.
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "dpi"), 1);
	EXPECT_EQ(ControlManager::ScreenToViewportPoint(Vector2(5, 5)), Vector2(0, 0));
}
} // namespace
} // namespace Tarvo::Controls
