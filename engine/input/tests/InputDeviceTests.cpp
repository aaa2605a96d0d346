/*
 * Steps an InputDevice through numbered frames and checks what its getters report after each
 * BeginFrame. Events come either from a ScriptedInput that the fixture adds as a source or from
 * direct pushes between frames. Where a table lists the expected frames, each row builds on the
 * state the rows before it left in the device, so rows cannot be reordered or run alone.
 */
#include "engine/input/InputDevice.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace Engine {
namespace {
class ScriptedInputTest : public ::testing::Test {
protected:
	InputDevice m_Input;
	// Must be declared after m_Input, whose AddSource initialises it. The device owns the script,
	// and the reference stays valid as long as the device lives.
	ScriptedInput& m_Script = m_Input.AddSource(std::make_unique<ScriptedInput>());
};

// Uses EXPECT throughout, so one wrong field does not hide the others.
void ExpectTouch(const Touch& touch, int fingerId, TouchPhase phase, Vector2 position, Vector2 delta) {
	EXPECT_EQ(touch.fingerId, fingerId);
	EXPECT_EQ(touch.phase, phase);
	EXPECT_FLOAT_EQ(touch.position.x, position.x);
	EXPECT_FLOAT_EQ(touch.position.y, position.y);
	EXPECT_FLOAT_EQ(touch.deltaPosition.x, delta.x);
	EXPECT_FLOAT_EQ(touch.deltaPosition.y, delta.y);
}

// Expected touches show id 0, not 7, because ApplyPointer ignores the finger id of a mouse event.
// Button keeps its default, so a press made here is a left press.
InputEvent MouseEvent(InputEventType type, Vector2 position) {
	InputEvent event;
	event.Type = type;
	event.Source = PointerSource::Mouse;
	event.FingerId = 7;
	event.Position = position;
	return event;
}

TEST_F(ScriptedInputTest, OneFingerGoesThroughEveryPhaseWithPerFrameDeltas) {
	m_Script.Press(1, 3, {10, 20});
	m_Script.Move(2, 3, {15, 26});
	// Frame 3 has no events, which leaves the finger stationary at (15, 26). Frame 4 measures its
	// delta from there to (20, 30), and the stop at (15, 30) between its two moves is never
	// reported.
	m_Script.Move(4, 3, {15, 30});
	m_Script.Move(4, 3, {20, 30});
	m_Script.Release(5, 3, {21, 30});
	const struct Frame {
		TouchPhase Phase;
		Vector2 Position;
		Vector2 Delta;
	} frames[] = {
	    {TouchPhase::Began, {10, 20}, {0, 0}},
	    {TouchPhase::Moved, {15, 26}, {5, 6}},
	    {TouchPhase::Stationary, {15, 26}, {0, 0}},
	    {TouchPhase::Moved, {20, 30}, {5, 4}}, // two moves in one frame add up
	    {TouchPhase::Ended, {21, 30}, {1, 0}},
	};
	for (int i = 0; i < 5; ++i) {
		SCOPED_TRACE(i + 1);
		m_Input.BeginFrame(i + 1);
		// An ASSERT, because the next line indexes the list and would read past its end if it were
		// empty.
		ASSERT_EQ(m_Input.TouchCount(), 1);
		ExpectTouch(m_Input.Touches()[0], 3, frames[i].Phase, frames[i].Position, frames[i].Delta);
	}
	// The finger was listed as Ended in frame 5 and is dropped as frame 6 starts.
	m_Input.BeginFrame(6);
	EXPECT_EQ(m_Input.TouchCount(), 0);
}

TEST_F(ScriptedInputTest, MouseButtonsAreHeldUntilReleasedAndPressedOnlyOnTheirFirstFrame) {
	m_Script.MouseButtonDown(1, MouseButton::Left, {10, 10});
	m_Script.MouseButtonDown(2, MouseButton::Right, {12, 10});
	m_Script.MouseMove(3, {20, 30});
	// The two wheel events add up to 3 in frame 3. Frame 4 reads 0 again, since each new frame
	// starts its scroll from zero.
	m_Script.MouseWheel(3, {0, 1});
	m_Script.MouseWheel(3, {0, 2});
	m_Script.MouseButtonUp(4, MouseButton::Left, {21, 30});
	m_Script.MouseButtonDown(4, MouseButton::Middle, {21, 30});
	m_Script.MouseButtonUp(4, MouseButton::Middle,
	                       {21, 30}); // a click within one frame is down and held there, up in the next
	// The rows stand for frames 1 to 5. Right stays held to the end because the script has no
	// release for it, and Down is true just in the row of each press.
	const struct Frame {
		bool Left, LeftDown, Right, RightDown, Middle, MiddleDown;
		Vector2 Position;
		float Wheel;
	} frames[] = {
	    {true, true, false, false, false, false, {10, 10}, 0},  {true, false, true, true, false, false, {12, 10}, 0},
	    {true, false, true, false, false, false, {20, 30}, 3},  {false, false, true, false, true, true, {21, 30}, 0},
	    {false, false, true, false, false, false, {21, 30}, 0},
	};
	for (int i = 0; i < 5; ++i) {
		SCOPED_TRACE(i + 1);
		m_Input.BeginFrame(i + 1);
		const Frame& f = frames[i];
		EXPECT_EQ(m_Input.GetMouseButton(MouseButton::Left), f.Left);
		EXPECT_EQ(m_Input.GetMouseButtonDown(MouseButton::Left), f.LeftDown);
		EXPECT_EQ(m_Input.GetMouseButton(MouseButton::Right), f.Right);
		EXPECT_EQ(m_Input.GetMouseButtonDown(MouseButton::Right), f.RightDown);
		EXPECT_EQ(m_Input.GetMouseButton(MouseButton::Middle), f.Middle);
		EXPECT_EQ(m_Input.GetMouseButtonDown(MouseButton::Middle), f.MiddleDown);
		// The position is not reset between frames, so frame 5, which has no events, still reads
		// (21, 30).
		EXPECT_EQ(m_Input.MousePosition(), f.Position);
		EXPECT_FLOAT_EQ(m_Input.MouseScrollDelta().y, f.Wheel);
	}
}

TEST_F(ScriptedInputTest, TheMouseIsFollowedWhileAFingerHoldsTheTouches) {
	m_Script.Press(1, 0, {5, 5});
	m_Script.MouseButtonDown(2, MouseButton::Left, {50, 60});
	m_Input.BeginFrame(1);
	m_Input.BeginFrame(2);
	EXPECT_TRUE(m_Input.GetMouseButtonDown(MouseButton::Left));
	EXPECT_EQ(m_Input.MousePosition(), Vector2(50, 60));
	// The left press would normally start a mouse finger, but finger 0 is down, so the list keeps
	// its one touch at (5, 5) while button and position still follow the mouse.
	ASSERT_EQ(m_Input.TouchCount(), 1);
	EXPECT_EQ(m_Input.Touches()[0].position, Vector2(5, 5));
}

TEST_F(ScriptedInputTest, TwoPollsInOneFrameGiveTheSameList) {
	m_Script.Press(1, 0, {5, 5});
	m_Script.Move(2, 0, {8, 9});
	m_Input.BeginFrame(1);
	m_Input.BeginFrame(2);
	// The loop or a second caller asking again for frame 2 must not turn the move into a stationary touch.
	m_Input.BeginFrame(2);
	ASSERT_EQ(m_Input.TouchCount(), 1);
	// Had the repeated call been processed, ReportedPosition would already equal (8, 9) and the
	// touch would be Stationary with no delta.
	ExpectTouch(m_Input.Touches()[0], 0, TouchPhase::Moved, {8, 9}, {3, 4});
	// Touches() returns a reference to the device's own list, so copies are taken to compare two
	// separate reads.
	const std::vector<Touch> first = m_Input.Touches();
	const std::vector<Touch> second = m_Input.Touches();
	ASSERT_EQ(first.size(), second.size());
	EXPECT_EQ(first[0].phase, second[0].phase);
	EXPECT_EQ(first[0].position, second[0].position);
}

TEST_F(ScriptedInputTest, ATapWithinOneFrameShowsBeganThenEnded) {
	m_Script.Press(1, 2, {40, 40});
	m_Script.Release(1, 2, {42, 40});
	m_Input.BeginFrame(1);
	ASSERT_EQ(m_Input.TouchCount(), 1);
	// Both events apply in frame 1, so the touch already sits at the release position (42, 40)
	// while its phase is Began. The 2 pixels between press and release appear in no delta, because
	// frame 1 records (42, 40) as reported before frame 2 measures.
	ExpectTouch(m_Input.Touches()[0], 2, TouchPhase::Began, {42, 40}, {0, 0});
	m_Input.BeginFrame(2);
	ASSERT_EQ(m_Input.TouchCount(), 1);
	ExpectTouch(m_Input.Touches()[0], 2, TouchPhase::Ended, {42, 40}, {0, 0});
	m_Input.BeginFrame(3);
	EXPECT_EQ(m_Input.TouchCount(), 0);
}

TEST_F(ScriptedInputTest, FingersKeepTheirOwnPhasesInPressOrder) {
	m_Script.Press(1, 5, {0, 0});
	m_Script.Press(2, 1, {100, 100});
	m_Script.Move(3, 5, {0, 10});
	m_Script.Release(3, 1, {100, 100});
	m_Input.BeginFrame(1);
	m_Input.BeginFrame(2);
	ASSERT_EQ(m_Input.TouchCount(), 2);
	EXPECT_EQ(m_Input.Touches()[0].phase, TouchPhase::Stationary);
	EXPECT_EQ(m_Input.Touches()[1].phase, TouchPhase::Began);
	m_Input.BeginFrame(3);
	ASSERT_EQ(m_Input.TouchCount(), 2);
	// Finger 5 comes first because it was pressed first, not by its id. Its movement and the
	// release of finger 1 belong to the same frame and do not affect each other.
	ExpectTouch(m_Input.Touches()[0], 5, TouchPhase::Moved, {0, 10}, {0, 10});
	ExpectTouch(m_Input.Touches()[1], 1, TouchPhase::Ended, {100, 100}, {0, 0});
	m_Input.BeginFrame(4);
	ASSERT_EQ(m_Input.TouchCount(), 1);
	// With finger 1 gone, one entry is left at index 0. GetTouch takes a place in the list, not a
	// finger id, so both 1 and -1 are out of range.
	EXPECT_EQ(m_Input.Touches()[0].fingerId, 5);
	EXPECT_FALSE(m_Input.GetTouch(1).has_value());
	EXPECT_FALSE(m_Input.GetTouch(-1).has_value());
}

TEST_F(ScriptedInputTest, EventsPushedDuringAFrameArriveInTheNextOne) {
	m_Input.BeginFrame(1);
	// A default event is already a PointerDown from a touch, so the id and position are enough for
	// a press.
	InputEvent press;
	press.FingerId = 4;
	press.Position = {1, 2};
	m_Input.PushEvent(press);
	// The push alone changes nothing a reader sees; the event waits for the next BeginFrame.
	EXPECT_EQ(m_Input.TouchCount(), 0);
	m_Input.BeginFrame(2);
	ASSERT_EQ(m_Input.TouchCount(), 1);
	EXPECT_EQ(m_Input.Touches()[0].fingerId, 4);
	EXPECT_EQ(m_Input.Frame(), 2);
}

TEST_F(ScriptedInputTest, ScriptedEventsOfSkippedFramesArriveLateNotLost) {
	m_Script.Press(2, 0, {3, 3});
	// Jumps straight to frame 5, so the press filed under frame 2 is overdue and gets handed out
	// now. Its entry is then erased, which brings PendingFrames to 0.
	m_Input.BeginFrame(5);
	EXPECT_EQ(m_Input.TouchCount(), 1);
	EXPECT_EQ(m_Script.PendingFrames(), 0);
}

TEST(InputMouse, StandsInForFingerZeroOnlyWhileNobodyTouches) {
	InputDevice input;
	const InputEvent mouseMoves[] = {MouseEvent(InputEventType::PointerDown, {10, 10})};
	input.PushEvents(mouseMoves);
	input.BeginFrame(1);
	ASSERT_EQ(input.TouchCount(), 1);
	ExpectTouch(input.Touches()[0], 0, TouchPhase::Began, {10, 10}, {0, 0});

	// A real finger takes over: the mouse finger is cancelled and its later events are ignored.
	InputEvent finger;
	finger.FingerId = 0;
	finger.Position = {50, 50};
	input.PushEvent(finger);
	// Queued behind the finger's press, so a touch is already down when this move is applied. That
	// is why the cancelled mouse touch stays at (10, 10) instead of moving to (12, 12).
	input.PushEvent(MouseEvent(InputEventType::PointerMove, {12, 12}));
	input.BeginFrame(2);
	// Both entries carry id 0: the mouse finger on its way out and the real finger coming in.
	// FindLiveFinger keeps them apart by source.
	ASSERT_EQ(input.TouchCount(), 2);
	ExpectTouch(input.Touches()[0], 0, TouchPhase::Canceled, {10, 10}, {0, 0});
	ExpectTouch(input.Touches()[1], 0, TouchPhase::Began, {50, 50}, {0, 0});
	// A left press would start a new mouse finger if nobody touched the screen. Here the real
	// finger is still down, so the list holds it alone, unmoved at (50, 50).
	input.PushEvent(MouseEvent(InputEventType::PointerDown, {30, 30}));
	input.BeginFrame(3);
	ASSERT_EQ(input.TouchCount(), 1);
	EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
	EXPECT_FLOAT_EQ(input.Touches()[0].position.x, 50.0f);
}

TEST(InputMouse, ButtonsGoDownAreHeldAndGoUpAndOnlyTheLeftOnePresses) {
	InputDevice input;
	InputEvent right = MouseEvent(InputEventType::PointerDown, {40, 60});
	right.Button = MouseButton::Right;
	const struct Frame {
		const char* Name;
		std::vector<InputEvent> Events;
		// Held, down and up of the left and the right button.
		bool Left[3];
		bool Right[3];
		Vector2 Mouse;
		int Touches;
	} frames[] = {
	    {"right press", {right}, {false, false, false}, {true, true, false}, {40, 60}, 0},
	    {"moving with it held",
	     {MouseEvent(InputEventType::PointerMove, {45, 60})},
	     {false, false, false},
	     {true, false, false},
	     {45, 60},
	     0},
	    {"left click within one frame",
	     {MouseEvent(InputEventType::PointerDown, {50, 60}), MouseEvent(InputEventType::PointerUp, {51, 60})},
	     {true, true, false},
	     {true, false, false},
	     {51, 60},
	     1},
	    {"the click's up shows next frame", {}, {false, false, true}, {true, false, false}, {51, 60}, 1},
	    {"right release",
	     {[right] {
		     // Copies the right press and changes its type and position, so the release carries
		     // the same button.
		     InputEvent up = right;
		     up.Type = InputEventType::PointerUp;
		     up.Position = {70, 80};
		     return up;
	     }()},
	     {false, false, false},
	     {false, false, true},
	     {70, 80},
	     0},
	    {"nothing", {}, {false, false, false}, {false, false, false}, {70, 80}, 0},
	};
	int frameNumber = 0;
	for (const Frame& frame : frames) {
		SCOPED_TRACE(frame.Name);
		input.PushEvents(frame.Events);
		// Each row needs a number of its own, because BeginFrame ignores a repeat of the last one.
		input.BeginFrame(++frameNumber);
		EXPECT_EQ(input.GetMouseButton(MouseButton::Left), frame.Left[0]);
		EXPECT_EQ(input.GetMouseButtonDown(MouseButton::Left), frame.Left[1]);
		EXPECT_EQ(input.GetMouseButtonUp(MouseButton::Left), frame.Left[2]);
		EXPECT_EQ(input.GetMouseButton(MouseButton::Right), frame.Right[0]);
		EXPECT_EQ(input.GetMouseButtonDown(MouseButton::Right), frame.Right[1]);
		EXPECT_EQ(input.GetMouseButtonUp(MouseButton::Right), frame.Right[2]);
		EXPECT_FLOAT_EQ(input.MousePosition().x, frame.Mouse.x);
		EXPECT_FLOAT_EQ(input.MousePosition().y, frame.Mouse.y);
		// The left click counts as a touch in two rows, Began in the frame of the click and Ended
		// in the next. The right button adds none in any row.
		EXPECT_EQ(input.TouchCount(), frame.Touches) << "the right button is no finger";
	}
	// FindMouseButton returns null for a value outside the three buttons, so the getter answers
	// false.
	EXPECT_FALSE(input.GetMouseButton(static_cast<MouseButton>(5)));
}

TEST_F(ScriptedInputTest, KeysGoDownAreHeldAndGoUp) {
	// The script presses BACK_KEY while the table asks for Escape, so the test also requires the
	// two to be the same key.
	m_Script.KeyDown(1, BACK_KEY);
	m_Script.KeyDown(2, BACK_KEY); // auto-repeat
	m_Script.KeyUp(3, BACK_KEY);
	// Unlike a mouse button, a key released in the frame of its press is no longer held in that
	// frame, and its Up is not put off to the next.
	m_Script.KeyDown(4, KeyCode::Space);
	m_Script.KeyUp(4, KeyCode::Space);
	const struct Frame {
		KeyCode Key;
		bool Down;
		bool Held;
		bool Up;
	} frames[] = {
	    {KeyCode::Escape, true, true, false},
	    {KeyCode::Escape, false, true, false},
	    {KeyCode::Escape, false, false, true},
	    {KeyCode::Space, true, false, true}, // a press and release in one frame shows both edges
	    {KeyCode::Space, false, false, false},
	};
	for (int i = 0; i < 5; ++i) {
		SCOPED_TRACE(i + 1);
		m_Input.BeginFrame(i + 1);
		EXPECT_EQ(m_Input.GetKeyDown(frames[i].Key), frames[i].Down);
		EXPECT_EQ(m_Input.GetKey(frames[i].Key), frames[i].Held);
		EXPECT_EQ(m_Input.GetKeyUp(frames[i].Key), frames[i].Up);
	}
	// KeyIndex gives -1 for both values, so neither reaches the bitsets.
	EXPECT_FALSE(m_Input.GetKey(static_cast<KeyCode>(-3)));
	EXPECT_FALSE(m_Input.GetKeyDown(static_cast<KeyCode>(100000)));
}

TEST_F(ScriptedInputTest, TypingKeepsTextAndKeyPressesInTheirOrderForOneFrame) {
	m_Script.Type(1, "ab");
	m_Script.TapKey(1, KeyCode::Backspace);
	// Text is kept as the bytes it was typed with, so this two-byte UTF-8 sequence must come back
	// unchanged.
	m_Script.Type(1, "\xC3\xA9");
	m_Script.KeyDown(1, KeyCode::LeftShift);
	m_Script.KeyDown(2, KeyCode::LeftShift); // held, not pressed again
	m_Input.BeginFrame(1);
	// Refers to the device's own vector, which the next BeginFrame clears, so the entries have to
	// be checked before frame 2 begins.
	const std::vector<InputEvent>& typed = m_Input.KeyboardEvents();
	// Two texts and two key presses; the release half of the Backspace tap is not recorded as
	// typing.
	ASSERT_EQ(typed.size(), 4u);
	EXPECT_EQ(typed[0].Text, "ab");
	EXPECT_EQ(typed[1].Key, KeyCode::Backspace);
	EXPECT_EQ(typed[2].Text, "\xC3\xA9");
	EXPECT_EQ(typed[3].Key, KeyCode::LeftShift);
	m_Input.BeginFrame(2);
	EXPECT_TRUE(m_Input.KeyboardEvents().empty());
}

TEST(InputGyroscope, IsAbsentUntilTheDeviceHasOneAndReportsOnlyWhileEnabled) {
	InputDevice input;
	EXPECT_EQ(input.gyro(), nullptr);
	InputEvent turn;
	turn.Type = InputEventType::AttitudeChanged;
	turn.Orientation = {0.0f, 0.7071068f, 0.0f, 0.7071068f};
	// Without a gyroscope this reading is used up by frame 1 and does not reappear once one is
	// present.
	input.PushEvent(turn);
	input.BeginFrame(1);
	EXPECT_EQ(input.gyro(), nullptr);

	input.SetGyroscopePresent(true);
	ASSERT_NE(input.gyro(), nullptr);
	input.PushEvent(turn);
	input.BeginFrame(2);
	// The gyroscope starts disabled, so the turn is dropped and w keeps its initial 1.
	EXPECT_FLOAT_EQ(input.gyro()->attitude.w, 1.0f);
	// The flag is read when events are applied, so it has to be set before BeginFrame, not
	// necessarily before the push.
	input.gyro()->enabled = true;
	input.PushEvent(turn);
	input.BeginFrame(3);
	EXPECT_FLOAT_EQ(input.gyro()->attitude.y, 0.7071068f);
}

TEST(InputOutsideData, BadEventsAreIgnoredAndLoggedOnce) {
	Testing::LogCapture log;
	InputDevice input;
	InputEvent broken;
	// One coordinate that is not finite is enough for the whole event to be rejected.
	broken.Position = {std::numeric_limits<float>::quiet_NaN(), 1.0f};
	input.PushEvent(broken);
	input.PushEvent(broken);
	InputEvent strayMove;
	strayMove.Type = InputEventType::PointerMove;
	// Finger 9 was never pressed, so its move finds no finger and is dropped without a log line.
	strayMove.FingerId = 9;
	input.PushEvent(strayMove);
	InputEvent strayKey;
	strayKey.Type = InputEventType::KeyDown;
	strayKey.Key = static_cast<KeyCode>(-1);
	input.PushEvent(strayKey);
	input.BeginFrame(1);
	EXPECT_EQ(input.TouchCount(), 0);
	// Two broken events give one warning, because the device remembers having logged and does not
	// clear that mark.
	EXPECT_EQ(log.Count(LogType::Warning, "[Input] Pointer event without a finite position ignored"), 1);
}
} // namespace
} // namespace Engine
