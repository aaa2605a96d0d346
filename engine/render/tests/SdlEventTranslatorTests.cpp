/*
 * Feeds hand-made SDL events through the translator and checks the input and lifecycle events that
 * come out. Small builders fill in the SDL side and the expected side, and TranslateAll runs a
 * list through one fresh translator, so state such as held fingers or a pause carries over within
 * a list but not between tests. Two tests go a step further and push the output into an
 * InputDevice frame by frame, to see what a game would read. No window or display is needed, as
 * the frame geometry is passed in.
 */
#include "sdl/SdlEventTranslator.h"

#include "engine/input/InputDevice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {
using Engine::DisplayEvents;
using Engine::InputEvent;
using Engine::InputEventType;
using Engine::KeyCode;
using Engine::LifecycleEvent;
using Engine::PointerSource;
using Engine::SdlEventTranslator;

// A 400x800 frame in a window of as many points, and the same window on a screen of twice the density.
constexpr SdlEventTranslator::FrameGeometry PLAIN{400, 800, 400, 800};
// The first pair is the frame in pixels, the second the window in points, so here a mouse position
// is doubled on its way to pixels.
constexpr SdlEventTranslator::FrameGeometry DENSE{800, 1600, 400, 800};

// The event starts zeroed, so fields not set here are 0. SDL_Event is a union whose members begin
// with the type, so setting it through button sets the event's own type. SDL marks mouse events
// made from touches with SDL_TOUCH_MOUSEID in which; the default of 0 stands for an ordinary
// mouse.
SDL_Event MouseButtonEvent(const Uint32 type, const Uint8 button, const int x, const int y, const Uint32 which = 0) {
	SDL_Event event{};
	event.button.type = type;
	event.button.button = button;
	event.button.x = x;
	event.button.y = y;
	event.button.which = which;
	return event;
}

SDL_Event MouseMotionEvent(const int x, const int y, const Uint32 which = 0) {
	SDL_Event event{};
	event.motion.type = SDL_MOUSEMOTION;
	event.motion.x = x;
	event.motion.y = y;
	event.motion.which = which;
	return event;
}

// Finger positions are fractions of the window from 0 to 1 with y going down, unlike the mouse's
// window points.
SDL_Event FingerEvent(const Uint32 type, const SDL_FingerID finger, const float x, const float y) {
	SDL_Event event{};
	event.tfinger.type = type;
	event.tfinger.fingerId = finger;
	event.tfinger.x = x;
	event.tfinger.y = y;
	return event;
}

// A repeat other than 0 marks a key-down that comes from holding the key.
SDL_Event KeyboardEvent(const Uint32 type, const SDL_Keycode key, const Uint8 repeat = 0) {
	SDL_Event event{};
	event.key.type = type;
	event.key.keysym.sym = key;
	event.key.repeat = repeat;
	return event;
}

SDL_Event WindowEvent(const Uint8 what) {
	SDL_Event event{};
	event.window.type = SDL_WINDOWEVENT;
	event.window.event = what;
	return event;
}

SDL_Event PlainEvent(const Uint32 type) {
	SDL_Event event{};
	event.type = type;
	return event;
}

// One translator sees the whole list in order, which the finger and pause tests depend on. Output
// is appended to a single result, so the order of events can be checked too.
DisplayEvents TranslateAll(const std::vector<SDL_Event>& events, const SdlEventTranslator::FrameGeometry& geometry) {
	SdlEventTranslator translator;
	DisplayEvents out;
	for (const SDL_Event& event : events) {
		translator.Translate(event, geometry, out);
	}
	return out;
}

// Button keeps its default here and ExpectPointer doesn't compare it; a test that cares about the
// button checks it separately.
InputEvent Pointer(const InputEventType type, const PointerSource source, const int fingerId, const float x,
                   const float y) {
	InputEvent event;
	event.Type = type;
	event.Source = source;
	event.FingerId = fingerId;
	event.Position = {x, y};
	return event;
}

InputEvent Key(const InputEventType type, const KeyCode key) {
	InputEvent event;
	event.Type = type;
	event.Key = key;
	return event;
}

// Compares field by field, so a failure names the field that differs, and positions allow for
// float rounding.
void ExpectPointer(const InputEvent& actual, const InputEvent& expected) {
	EXPECT_EQ(actual.Type, expected.Type);
	EXPECT_EQ(actual.Source, expected.Source);
	EXPECT_EQ(actual.FingerId, expected.FingerId);
	EXPECT_FLOAT_EQ(actual.Position.x, expected.Position.x);
	EXPECT_FLOAT_EQ(actual.Position.y, expected.Position.y);
}

TEST(SdlEventTranslator, MousePositionsArePixelsFromTheBottomLeft) {
	// Rows are flipped by height - 1 - y: on the plain frame y = 20 gives 800 - 1 - 20 = 779. On
	// the dense one the point is scaled first, so (200, 400) becomes (400, 800) and then y = 1600
	// - 1 - 800 = 799.
	const struct Case {
		const char* Name;
		SDL_Event Event;
		SdlEventTranslator::FrameGeometry Geometry;
		InputEvent Expected;
	} cases[] = {
	    {"left press near the top", MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), PLAIN,
	     Pointer(InputEventType::PointerDown, PointerSource::Mouse, 0, 10.0f, 779.0f)},
	    {"left release on the bottom row", MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 399, 799), PLAIN,
	     Pointer(InputEventType::PointerUp, PointerSource::Mouse, 0, 399.0f, 0.0f)},
	    {"left press on the top row", MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0), PLAIN,
	     Pointer(InputEventType::PointerDown, PointerSource::Mouse, 0, 0.0f, 799.0f)},
	    {"move", MouseMotionEvent(200, 400), PLAIN,
	     Pointer(InputEventType::PointerMove, PointerSource::Mouse, 0, 200.0f, 399.0f)},
	    {"move on a dense screen", MouseMotionEvent(200, 400), DENSE,
	     Pointer(InputEventType::PointerMove, PointerSource::Mouse, 0, 400.0f, 799.0f)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		const DisplayEvents out = TranslateAll({c.Event}, c.Geometry);
		// Ends the test before the first element is read from a list that may be empty.
		ASSERT_EQ(out.Input.size(), 1u);
		ExpectPointer(out.Input[0], c.Expected);
	}
}

TEST(SdlEventTranslator, DropsMouseCopiesOfTouchesAndButtonsPastTheMiddleAndNamesTheOthers) {
	const DisplayEvents out = TranslateAll(
	    {MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID),
	     MouseMotionEvent(6, 6, SDL_TOUCH_MOUSEID), MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 399, 799),
	     MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0),
	     MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 5, 5)},
	    PLAIN);
	// Five events go in and two come out: the press and move that SDL made from a touch are
	// dropped, and so is the extra button X1. The right release and middle press stay in order.
	ASSERT_EQ(out.Input.size(), 2u);
	ExpectPointer(out.Input[0], Pointer(InputEventType::PointerUp, PointerSource::Mouse, 0, 399.0f, 0.0f));
	EXPECT_EQ(out.Input[0].Button, Engine::MouseButton::Right);
	ExpectPointer(out.Input[1], Pointer(InputEventType::PointerDown, PointerSource::Mouse, 0, 0.0f, 799.0f));
	EXPECT_EQ(out.Input[1].Button, Engine::MouseButton::Middle);
}

// Fills only the precise float fields, so fractions of a notch such as 0.5 can be tested; the
// whole-number fields stay 0.
SDL_Event MouseWheelEvent(const float x, const float y, const Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
	SDL_Event event{};
	event.wheel.type = SDL_MOUSEWHEEL;
	event.wheel.preciseX = x;
	event.wheel.preciseY = y;
	event.wheel.direction = direction;
	return event;
}

TEST(SdlEventTranslator, RightMiddleAndWheelReachTheInputDeviceAsMouseState) {
	// An entry lists one frame's events and what the device must report afterwards. In the first,
	// the wheel adds up to 1.0 + 0.5 = 1.5. In the second, right is still held but no longer newly
	// down, and the flipped wheel turns 2 into -2. In the third, nothing scrolls, so the delta is
	// back at 0, and the release alone moves the pointer.
	const struct Frame {
		std::vector<SDL_Event> Events;
		bool Right, RightDown, Middle, MiddleDown;
		float WheelY;
		Engine::Vector2 Position;
	} frames[] = {
	    {{MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), MouseWheelEvent(0.0f, 1.0f),
	      MouseWheelEvent(0.0f, 0.5f)},
	     true,
	     true,
	     false,
	     false,
	     1.5f,
	     {10.0f, 779.0f}},
	    {{MouseMotionEvent(30, 40), MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 30, 40),
	      MouseWheelEvent(0.0f, 2.0f, SDL_MOUSEWHEEL_FLIPPED)},
	     true,
	     false,
	     true,
	     true,
	     -2.0f,
	     {30.0f, 759.0f}},
	    {{MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0)},
	     false,
	     false,
	     true,
	     false,
	     0.0f,
	     {0.0f, 799.0f}},
	};
	// Both objects live across the frames, because a button held from an earlier frame has to be
	// remembered.
	SdlEventTranslator translator;
	Engine::InputDevice input;
	for (std::size_t i = 0; i < std::size(frames); ++i) {
		SCOPED_TRACE(i);
		DisplayEvents out;
		for (const SDL_Event& event : frames[i].Events) {
			translator.Translate(event, PLAIN, out);
		}
		// Events are pushed first and BeginFrame then turns them into this frame's state, so the
		// checks must follow both calls.
		input.PushEvents(out.Input);
		input.BeginFrame(static_cast<int>(i));
		using Engine::MouseButton;
		EXPECT_EQ(input.GetMouseButton(MouseButton::Right), frames[i].Right);
		EXPECT_EQ(input.GetMouseButtonDown(MouseButton::Right), frames[i].RightDown);
		EXPECT_EQ(input.GetMouseButton(MouseButton::Middle), frames[i].Middle);
		EXPECT_EQ(input.GetMouseButtonDown(MouseButton::Middle), frames[i].MiddleDown);
		EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
		EXPECT_FLOAT_EQ(input.MouseScrollDelta().y, frames[i].WheelY);
		EXPECT_EQ(input.MousePosition(), frames[i].Position);
		EXPECT_EQ(input.TouchCount(), 0); // only the left button presses the finger
	}
}

TEST(SdlEventTranslator, ALeftDragReachesTheInputDeviceAsFingerZero) {
	// One left drag over three frames. In the second, the right button goes down and up in the
	// middle of it, and this must neither start another touch nor end the running one. The y
	// values are flipped as usual: 20 gives 779 and 100 gives 699.
	const struct Frame {
		std::vector<SDL_Event> Events;
		Engine::TouchPhase Phase;
		float X;
		float Y;
	} frames[] = {
	    {{MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)}, Engine::TouchPhase::Began, 10.0f, 779.0f},
	    {{MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), MouseMotionEvent(30, 20),
	      MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 30, 20)},
	     Engine::TouchPhase::Moved,
	     30.0f,
	     779.0f},
	    {{MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 100)}, Engine::TouchPhase::Ended, 30.0f, 699.0f},
	};
	SdlEventTranslator translator;
	Engine::InputDevice input;
	for (std::size_t i = 0; i < std::size(frames); ++i) {
		SCOPED_TRACE(i);
		DisplayEvents out;
		for (const SDL_Event& event : frames[i].Events) {
			translator.Translate(event, PLAIN, out);
		}
		input.PushEvents(out.Input);
		input.BeginFrame(static_cast<int>(i));
		// The released finger still counts in the frame where it ends, so there is one touch in
		// all three frames. The assertion also guards the dereference that follows.
		ASSERT_EQ(input.TouchCount(), 1);
		const Engine::Touch touch = *input.GetTouch(0);
		EXPECT_EQ(touch.fingerId, 0);
		EXPECT_EQ(touch.phase, frames[i].Phase);
		EXPECT_FLOAT_EQ(touch.position.x, frames[i].X);
		EXPECT_FLOAT_EQ(touch.position.y, frames[i].Y);
	}
}

TEST(SdlEventTranslator, FingersTakeTheLowestFreeIdWhileDown) {
	// Finger 1001 takes id 0 and 2002 takes id 1. Lifting 1001 frees id 0, which 3003 then gets
	// while 2002 keeps its own. SDL's own finger numbers never reach the output.
	const DisplayEvents out = TranslateAll(
	    {
	        FingerEvent(SDL_FINGERDOWN, 1001, 0.25f, 0.75f),
	        FingerEvent(SDL_FINGERDOWN, 2002, 0.5f, 0.5f),
	        FingerEvent(SDL_FINGERMOTION, 2002, 0.5f, 0.25f),
	        FingerEvent(SDL_FINGERUP, 1001, 0.25f, 0.75f),
	        FingerEvent(SDL_FINGERDOWN, 3003, 1.0f, 0.0f),
	        FingerEvent(SDL_FINGERMOTION, 4004, 0.1f, 0.1f), // went down before the window saw it
	        FingerEvent(SDL_FINGERUP, 2002, 0.5f, 0.25f),
	        FingerEvent(SDL_FINGERUP, 3003, 1.0f, 0.0f),
	    },
	    PLAIN);
	// Eight events give seven, as the motion of the unknown finger is dropped. A fraction becomes
	// (1 - y) * 800, so 0.75 gives 200 and 0 gives 800; there is no step of one pixel as with the
	// mouse, whose top row is 799.
	const InputEvent expected[] = {
	    Pointer(InputEventType::PointerDown, PointerSource::Touch, 0, 100.0f, 200.0f),
	    Pointer(InputEventType::PointerDown, PointerSource::Touch, 1, 200.0f, 400.0f),
	    Pointer(InputEventType::PointerMove, PointerSource::Touch, 1, 200.0f, 600.0f),
	    Pointer(InputEventType::PointerUp, PointerSource::Touch, 0, 100.0f, 200.0f),
	    Pointer(InputEventType::PointerDown, PointerSource::Touch, 0, 400.0f, 800.0f),
	    Pointer(InputEventType::PointerUp, PointerSource::Touch, 1, 200.0f, 600.0f),
	    Pointer(InputEventType::PointerUp, PointerSource::Touch, 0, 400.0f, 800.0f),
	};
	ASSERT_EQ(out.Input.size(), std::size(expected));
	for (std::size_t i = 0; i < std::size(expected); ++i) {
		SCOPED_TRACE(i);
		ExpectPointer(out.Input[i], expected[i]);
	}
}

TEST(SdlEventTranslator, KeysGoDownAndUpOnceWithTheBackKeyAsEscape) {
	// The 7 is released without a press before it and is still reported, so a key-up doesn't
	// depend on an earlier key-down in the list.
	const DisplayEvents out = TranslateAll(
	    {
	        KeyboardEvent(SDL_KEYDOWN, SDLK_ESCAPE),
	        KeyboardEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1), // auto-repeat
	        KeyboardEvent(SDL_KEYUP, SDLK_ESCAPE),
	        KeyboardEvent(SDL_KEYDOWN, SDLK_AC_BACK),
	        KeyboardEvent(SDL_KEYDOWN, SDLK_m),
	        KeyboardEvent(SDL_KEYUP, SDLK_7),
	        KeyboardEvent(SDL_KEYDOWN, SDLK_SPACE),
	        KeyboardEvent(SDL_KEYDOWN, SDLK_LEFT),
	        KeyboardEvent(SDL_KEYDOWN, SDLK_F12),
	        KeyboardEvent(SDL_KEYDOWN, SDLK_VOLUMEUP), // not a key the game reads
	        KeyboardEvent(SDL_KEYDOWN, SDLK_RALT),
	        KeyboardEvent(SDL_KEYUP, SDLK_LALT),
	    },
	    PLAIN);
	constexpr InputEventType DOWN = InputEventType::KeyDown;
	constexpr InputEventType UP = InputEventType::KeyUp;
	// Twelve events give ten: the auto-repeat and the volume key leave nothing behind. The back
	// key comes out as a second Escape press, and the left and right Alt keys stay apart.
	const InputEvent expected[] = {
	    Key(DOWN, KeyCode::Escape),   Key(UP, KeyCode::Escape),  Key(DOWN, KeyCode::Escape),    Key(DOWN, KeyCode::M),
	    Key(UP, KeyCode::Alpha7),     Key(DOWN, KeyCode::Space), Key(DOWN, KeyCode::LeftArrow), Key(DOWN, KeyCode::F12),
	    Key(DOWN, KeyCode::RightAlt), Key(UP, KeyCode::LeftAlt),
	};
	// The sizes must agree first, as the loop indexes both lists by the same number.
	ASSERT_EQ(out.Input.size(), std::size(expected));
	for (std::size_t i = 0; i < std::size(expected); ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(out.Input[i].Type, expected[i].Type);
		EXPECT_EQ(out.Input[i].Key, expected[i].Key);
	}
}

TEST(SdlEventTranslator, TypedTextArrivesAsUtf8BetweenTheKeysAroundIt) {
	SDL_Event typed{};
	typed.text.type = SDL_TEXTINPUT;
	// The text is one character of two UTF-8 bytes followed by an exclamation mark. snprintf keeps
	// it within SDL's fixed array and ends it with a zero, and the %s keeps the text from being
	// read as a format.
	std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "\xC3\xA9!");
	const DisplayEvents out =
	    TranslateAll({KeyboardEvent(SDL_KEYDOWN, SDLK_HOME), typed, KeyboardEvent(SDL_KEYDOWN, SDLK_END)}, PLAIN);
	ASSERT_EQ(out.Input.size(), 3u);
	EXPECT_EQ(out.Input[0].Key, KeyCode::Home);
	EXPECT_EQ(out.Input[1].Type, InputEventType::Text);
	// The bytes come through unchanged, and the text keeps its place between the two key presses
	// in the same list.
	EXPECT_EQ(out.Input[1].Text, "\xC3\xA9!");
	EXPECT_EQ(out.Input[2].Key, KeyCode::End);
}

TEST(SdlEventTranslator, WindowChangesBecomeLifecycleEventsInOrder) {
	// Ten events give eight. Pausing is a state: minimising enters it, so the move to the
	// background that follows adds no second pause, and restoring ends it. A restore with no pause
	// before it gives nothing. The later background and foreground pair makes a pause and a resume
	// of its own.
	const DisplayEvents out = TranslateAll(
	    {
	        WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
	        WindowEvent(SDL_WINDOWEVENT_RESTORED), // from maximised: no pause to end
	        WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
	        WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
	        PlainEvent(SDL_APP_WILLENTERBACKGROUND), // already paused
	        WindowEvent(SDL_WINDOWEVENT_RESTORED),
	        PlainEvent(SDL_APP_WILLENTERBACKGROUND),
	        PlainEvent(SDL_APP_DIDENTERFOREGROUND),
	        WindowEvent(SDL_WINDOWEVENT_CLOSE),
	        PlainEvent(SDL_QUIT),
	    },
	    PLAIN);
	// Closing the window and SDL's quit event each ask to quit, so the request appears twice and
	// whoever reads the list must cope with that.
	const std::vector<LifecycleEvent> expected = {LifecycleEvent::FocusGained,   LifecycleEvent::Paused,
	                                              LifecycleEvent::FocusLost,     LifecycleEvent::Resumed,
	                                              LifecycleEvent::Paused,        LifecycleEvent::Resumed,
	                                              LifecycleEvent::QuitRequested, LifecycleEvent::QuitRequested};
	EXPECT_EQ(out.Lifecycle, expected);
	EXPECT_TRUE(out.Has(LifecycleEvent::QuitRequested));
	// Window and application changes go only to the lifecycle list and leave no trace among the
	// input events.
	EXPECT_TRUE(out.Input.empty());
}
} // namespace
