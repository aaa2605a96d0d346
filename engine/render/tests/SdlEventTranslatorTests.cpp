#include "sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using Engine::DisplayEvents;
using Engine::KeyCode;
using Engine::LifecycleEvent;
using Engine::MouseButton;
using Engine::PointerEvent;
using Engine::PointerPhase;
using Engine::PointerSource;
using Engine::SdlEventTranslator;

// A 400x800 frame in a window of as many points, and the same window on a screen of twice the density.
constexpr SdlEventTranslator::FrameGeometry PLAIN{400, 800, 400, 800};
constexpr SdlEventTranslator::FrameGeometry DENSE{800, 1600, 400, 800};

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

SDL_Event FingerEvent(const Uint32 type, const SDL_FingerID finger, const float x, const float y) {
	SDL_Event event{};
	event.tfinger.type = type;
	event.tfinger.fingerId = finger;
	event.tfinger.x = x;
	event.tfinger.y = y;
	return event;
}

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

DisplayEvents TranslateAll(const std::vector<SDL_Event>& events, const SdlEventTranslator::FrameGeometry& geometry) {
	SdlEventTranslator translator;
	DisplayEvents out;
	for (const SDL_Event& event : events) {
		translator.Translate(event, geometry, out);
	}
	return out;
}

void ExpectPointer(const PointerEvent& actual, const PointerEvent& expected) {
	EXPECT_EQ(actual.Source, expected.Source);
	EXPECT_EQ(actual.Phase, expected.Phase);
	EXPECT_EQ(actual.FingerId, expected.FingerId);
	EXPECT_EQ(actual.Button, expected.Button);
	EXPECT_FLOAT_EQ(actual.X, expected.X);
	EXPECT_FLOAT_EQ(actual.Y, expected.Y);
}

TEST(SdlEventTranslator, MousePositionsArePixelsFromTheBottomLeft) {
	const struct Case {
		const char* Name;
		SDL_Event Event;
		SdlEventTranslator::FrameGeometry Geometry;
		PointerEvent Expected;
	} cases[] = {
	    {"left press near the top",
	     MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
	     PLAIN,
	     {PointerSource::Mouse, PointerPhase::Down, -1, MouseButton::Left, 10.0f, 779.0f}},
	    {"right release on the bottom row",
	     MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 399, 799),
	     PLAIN,
	     {PointerSource::Mouse, PointerPhase::Up, -1, MouseButton::Right, 399.0f, 0.0f}},
	    {"middle press on the top row",
	     MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0),
	     PLAIN,
	     {PointerSource::Mouse, PointerPhase::Down, -1, MouseButton::Middle, 0.0f, 799.0f}},
	    {"move",
	     MouseMotionEvent(200, 400),
	     PLAIN,
	     {PointerSource::Mouse, PointerPhase::Move, -1, MouseButton::None, 200.0f, 399.0f}},
	    {"move on a dense screen",
	     MouseMotionEvent(200, 400),
	     DENSE,
	     {PointerSource::Mouse, PointerPhase::Move, -1, MouseButton::None, 400.0f, 799.0f}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		const DisplayEvents out = TranslateAll({c.Event}, c.Geometry);
		ASSERT_EQ(out.Pointers.size(), 1u);
		ExpectPointer(out.Pointers[0], c.Expected);
	}
}

TEST(SdlEventTranslator, DropsMouseCopiesOfTouchesAndUnknownButtons) {
	const DisplayEvents out = TranslateAll(
	    {MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID),
	     MouseMotionEvent(6, 6, SDL_TOUCH_MOUSEID), MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 5, 5)},
	    PLAIN);
	EXPECT_TRUE(out.Pointers.empty());
}

TEST(SdlEventTranslator, FingersTakeTheLowestFreeIdWhileDown) {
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
	const PointerEvent expected[] = {
	    {PointerSource::Touch, PointerPhase::Down, 0, MouseButton::None, 100.0f, 200.0f},
	    {PointerSource::Touch, PointerPhase::Down, 1, MouseButton::None, 200.0f, 400.0f},
	    {PointerSource::Touch, PointerPhase::Move, 1, MouseButton::None, 200.0f, 600.0f},
	    {PointerSource::Touch, PointerPhase::Up, 0, MouseButton::None, 100.0f, 200.0f},
	    {PointerSource::Touch, PointerPhase::Down, 0, MouseButton::None, 400.0f, 800.0f},
	    {PointerSource::Touch, PointerPhase::Up, 1, MouseButton::None, 200.0f, 600.0f},
	    {PointerSource::Touch, PointerPhase::Up, 0, MouseButton::None, 400.0f, 800.0f},
	};
	ASSERT_EQ(out.Pointers.size(), std::size(expected));
	for (std::size_t i = 0; i < std::size(expected); ++i) {
		SCOPED_TRACE(i);
		ExpectPointer(out.Pointers[i], expected[i]);
	}
}

TEST(SdlEventTranslator, KeysGoDownAndUpOnceWithTheBackKeyAsEscape) {
	const DisplayEvents out = TranslateAll(
	    {
	        KeyboardEvent(SDL_KEYDOWN, SDLK_ESCAPE), KeyboardEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1), // auto-repeat
	        KeyboardEvent(SDL_KEYUP, SDLK_ESCAPE), KeyboardEvent(SDL_KEYDOWN, SDLK_AC_BACK),
	        KeyboardEvent(SDL_KEYDOWN, SDLK_m), KeyboardEvent(SDL_KEYUP, SDLK_7),
	        KeyboardEvent(SDL_KEYDOWN, SDLK_SPACE), KeyboardEvent(SDL_KEYDOWN, SDLK_LEFT),
	        KeyboardEvent(SDL_KEYDOWN, SDLK_F12), KeyboardEvent(SDL_KEYDOWN, SDLK_VOLUMEUP), // not a key the game reads
	    },
	    PLAIN);
	const Engine::KeyEvent expected[] = {
	    {KeyCode::Escape, true},  {KeyCode::Escape, false}, {KeyCode::Escape, true},    {KeyCode::M, true},
	    {KeyCode::Alpha7, false}, {KeyCode::Space, true},   {KeyCode::LeftArrow, true}, {KeyCode::F12, true},
	};
	ASSERT_EQ(out.Keys.size(), std::size(expected));
	for (std::size_t i = 0; i < std::size(expected); ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(out.Keys[i].Code, expected[i].Code);
		EXPECT_EQ(out.Keys[i].Down, expected[i].Down);
	}
}

TEST(SdlEventTranslator, WindowChangesBecomeLifecycleEventsInOrder) {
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
	const std::vector<LifecycleEvent> expected = {LifecycleEvent::FocusGained,   LifecycleEvent::Paused,
	                                              LifecycleEvent::FocusLost,     LifecycleEvent::Resumed,
	                                              LifecycleEvent::Paused,        LifecycleEvent::Resumed,
	                                              LifecycleEvent::QuitRequested, LifecycleEvent::QuitRequested};
	EXPECT_EQ(out.Lifecycle, expected);
	EXPECT_TRUE(out.Has(LifecycleEvent::QuitRequested));
	EXPECT_TRUE(out.Pointers.empty() && out.Keys.empty());
}
} // namespace
