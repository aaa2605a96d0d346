/*
 * Turns SDL events into input and lifecycle entries, appended to the caller's lists in arrival
 * order. Pointer positions are converted to frame pixels with the origin at the bottom left. Two
 * things are remembered between events: whether the game is paused, so that overlapping signals do
 * not repeat a pause or resume, and which finger holds which slot. A slot is taken on touch down,
 * looked up while the finger moves and freed on release, so one translator must see the whole
 * stream.
 */
#include "sdl/SdlEventTranslator.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {
// Scales window points to frame pixels, then flips y. With 600 points over 1200 pixels the scale
// is 2: y = 0 becomes 1199 and y = 599 becomes 1199 - 1198 = 1. An empty window side uses a scale
// of 1 to avoid dividing by zero.
InputEvent MousePointer(const InputEventType type, const int x, const int y,
                        const SdlEventTranslator::FrameGeometry& geometry) {
	const float scaleX = geometry.PointWidth > 0 ? static_cast<float>(geometry.PixelWidth) / geometry.PointWidth : 1.0f;
	const float scaleY =
	    geometry.PointHeight > 0 ? static_cast<float>(geometry.PixelHeight) / geometry.PointHeight : 1.0f;
	InputEvent pointer;
	pointer.Type = type;
	pointer.Source = PointerSource::Mouse;
	// The first touch slot is 0 as well, so Source is what tells mouse and finger apart.
	pointer.FingerId = 0;
	pointer.Position.x = static_cast<float>(x) * scaleX;
	// SDL counts pixel rows from the top; the game counts them from the bottom.
	pointer.Position.y = static_cast<float>(geometry.PixelHeight - 1) - static_cast<float>(y) * scaleY;
	return pointer;
}

// A held key sends repeated key-down events; dropping them leaves one KeyDown per press. Typed
// characters come separately as SDL_TEXTINPUT, so held keys still repeat in text. Keys without a
// mapping are dropped both on press and on release.
void TranslateKey(const SDL_KeyboardEvent& event, DisplayEvents& out) {
	const KeyCode code = ToKeyCode(event.keysym.sym);
	if (event.repeat != 0 || code == KeyCode::None) {
		return;
	}
	InputEvent key;
	key.Type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
	key.Key = code;
	out.Input.push_back(key);
}
} // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, const FrameGeometry& geometry, DisplayEvents& out) {
	switch (event.type) {
	case SDL_QUIT: out.Lifecycle.push_back(LifecycleEvent::QuitRequested); break;
	case SDL_APP_WILLENTERBACKGROUND:
		// Minimising the window sets the same flag, so whichever signal comes first reports the
		// pause and the other adds nothing.
		if (!m_Paused) {
			m_Paused = true;
			out.Lifecycle.push_back(LifecycleEvent::Paused);
		}
		break;
	case SDL_APP_DIDENTERFOREGROUND:
		if (m_Paused) {
			m_Paused = false;
			out.Lifecycle.push_back(LifecycleEvent::Resumed);
		}
		break;
	case SDL_WINDOWEVENT: TranslateWindow(event.window, out); break;
	case SDL_KEYDOWN:
	case SDL_KEYUP: TranslateKey(event.key, out); break;
	case SDL_TEXTINPUT: {
		InputEvent text;
		text.Type = InputEventType::Text;
		// The text is UTF-8, so one event can carry several bytes or characters.
		text.Text = event.text.text;
		out.Input.push_back(std::move(text));
		break;
	}
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP: {
		// Touches arrive on their own as well; their mouse copies would press twice. Only the left button stands in
		// for a finger (the device sees to that); the right and middle ones reach the mouse source.
		const bool known = event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT ||
		                   event.button.button == SDL_BUTTON_MIDDLE;
		// Extra buttons, such as the side buttons of a mouse, are ignored here as well.
		if (event.button.which == SDL_TOUCH_MOUSEID || !known) {
			break;
		}
		const InputEventType type =
		    event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
		InputEvent pointer = MousePointer(type, event.button.x, event.button.y, geometry);
		// Other buttons were turned away above, so the last branch can only be the middle one.
		pointer.Button = event.button.button == SDL_BUTTON_LEFT    ? MouseButton::Left
		                 : event.button.button == SDL_BUTTON_RIGHT ? MouseButton::Right
		                                                           : MouseButton::Middle;
		out.Input.push_back(pointer);
		break;
	}
	case SDL_MOUSEWHEEL:
		if (event.wheel.which != SDL_TOUCH_MOUSEID) {
			InputEvent wheel;
			wheel.Type = InputEventType::MouseWheel;
			wheel.Source = PointerSource::Mouse;
			// A flipped wheel reports the opposite sign for the same turn of the finger.
			const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
			// The precise values keep fractions of a notch from smooth-scrolling devices, which
			// the whole-number fields would lose.
			wheel.ScrollDelta = {sign * event.wheel.preciseX, sign * event.wheel.preciseY};
			out.Input.push_back(wheel);
		}
		break;
	case SDL_MOUSEMOTION:
		if (event.motion.which != SDL_TOUCH_MOUSEID) {
			out.Input.push_back(MousePointer(InputEventType::PointerMove, event.motion.x, event.motion.y, geometry));
		}
		break;
	// The three share one handler because they differ only in how they treat the finger's slot.
	case SDL_FINGERDOWN:
	case SDL_FINGERMOTION:
	case SDL_FINGERUP: TranslateFinger(event.tfinger, geometry, out); break;
	default: break;
	}
}

// Focus changes are passed on as they come, without touching the paused flag: a window that loses
// focus is not paused by that alone.
void SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& event, DisplayEvents& out) {
	switch (event.event) {
	case SDL_WINDOWEVENT_CLOSE: out.Lifecycle.push_back(LifecycleEvent::QuitRequested); break;
	case SDL_WINDOWEVENT_FOCUS_GAINED: out.Lifecycle.push_back(LifecycleEvent::FocusGained); break;
	case SDL_WINDOWEVENT_FOCUS_LOST: out.Lifecycle.push_back(LifecycleEvent::FocusLost); break;
	case SDL_WINDOWEVENT_MINIMIZED:
		if (!m_Paused) {
			m_Paused = true;
			out.Lifecycle.push_back(LifecycleEvent::Paused);
		}
		break;
	case SDL_WINDOWEVENT_RESTORED:
		// Restoring from maximised also lands here; only a minimised window resumes.
		if (m_Paused) {
			m_Paused = false;
			out.Lifecycle.push_back(LifecycleEvent::Resumed);
		}
		break;
	default: break;
	}
}

void SdlEventTranslator::TranslateFinger(const SDL_TouchFingerEvent& event, const FrameGeometry& geometry,
                                         DisplayEvents& out) {
	InputEvent pointer;
	pointer.Source = PointerSource::Touch;
	// Finger positions are fractions of the window, top-left origin.
	pointer.Position.x = event.x * static_cast<float>(geometry.PixelWidth);
	// The fraction runs down from the top, so it is inverted: y = 0.25 in a frame 1200 high gives
	// 0.75 * 1200 = 900 from the bottom.
	pointer.Position.y = (1.0f - event.y) * static_cast<float>(geometry.PixelHeight);
	if (event.type == SDL_FINGERDOWN) {
		pointer.Type = InputEventType::PointerDown;
		// Only a touch down may claim a slot; moves and releases merely look one up.
		pointer.FingerId = AcquireFingerId(event.fingerId);
	} else {
		pointer.Type = event.type == SDL_FINGERUP ? InputEventType::PointerUp : InputEventType::PointerMove;
		pointer.FingerId = HeldFingerId(event.fingerId);
		if (event.type == SDL_FINGERUP && pointer.FingerId >= 0) {
			// The id is already copied into the event, so the release still names its finger while
			// the slot becomes free for the next touch.
			m_Fingers[static_cast<std::size_t>(pointer.FingerId)].reset();
		}
	}
	// A finger that went down before the window saw it has no id: its moves and release mean nothing here.
	if (pointer.FingerId >= 0) {
		out.Input.push_back(pointer);
	}
}

// Returns the finger's slot index, or -1 if it holds none. An empty slot never equals a finger,
// even one whose SDL id is 0.
int SdlEventTranslator::HeldFingerId(const SDL_FingerID finger) const {
	const auto held = std::find(m_Fingers.begin(), m_Fingers.end(), finger);
	return held == m_Fingers.end() ? -1 : static_cast<int>(held - m_Fingers.begin());
}

// Gives each finger the lowest free slot, since SDL's own ids can be arbitrarily large. Fingers
// 70, 71 and 72 get 0, 1 and 2; once 71 lifts, a new finger 73 gets 1 while the others keep their
// numbers. The list grows only when no slot is free, so slots are emptied rather than erased:
// erasing one would renumber the fingers after it.
int SdlEventTranslator::AcquireFingerId(const SDL_FingerID finger) {
	// A second touch down for a finger already held returns its existing slot instead of taking
	// another.
	if (const int held = HeldFingerId(finger); held >= 0) {
		return held;
	}
	const auto free = std::find(m_Fingers.begin(), m_Fingers.end(), std::nullopt);
	if (free == m_Fingers.end()) {
		m_Fingers.emplace_back(finger);
		return static_cast<int>(m_Fingers.size() - 1);
	}
	*free = finger;
	return static_cast<int>(free - m_Fingers.begin());
}

// Letters, digits and function keys are mapped by offset: SDLK_c is 2 past SDLK_a, so it becomes
// KeyCode::A + 2. This relies on KeyCode listing each of the three runs without gaps and in the
// same order as SDL.
KeyCode ToKeyCode(const SDL_Keycode key) {
	if (key >= SDLK_a && key <= SDLK_z) {
		return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
	}
	if (key >= SDLK_0 && key <= SDLK_9) {
		return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
	}
	if (key >= SDLK_F1 && key <= SDLK_F12) {
		return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
	}
	// The remaining keys follow no common order and are listed singly. Some share a code: keypad
	// Enter acts as Return, and the Android back button acts as Escape.
	switch (key) {
	case SDLK_BACKSPACE: return KeyCode::Backspace;
	case SDLK_TAB: return KeyCode::Tab;
	case SDLK_RETURN:
	case SDLK_KP_ENTER: return KeyCode::Return;
	case SDLK_ESCAPE:
	case SDLK_AC_BACK: return KeyCode::Escape;
	case SDLK_SPACE: return KeyCode::Space;
	case SDLK_DELETE: return KeyCode::Delete;
	case SDLK_UP: return KeyCode::UpArrow;
	case SDLK_DOWN: return KeyCode::DownArrow;
	case SDLK_RIGHT: return KeyCode::RightArrow;
	case SDLK_LEFT: return KeyCode::LeftArrow;
	case SDLK_HOME: return KeyCode::Home;
	case SDLK_END: return KeyCode::End;
	case SDLK_RSHIFT: return KeyCode::RightShift;
	case SDLK_LSHIFT: return KeyCode::LeftShift;
	case SDLK_RCTRL: return KeyCode::RightControl;
	case SDLK_LCTRL: return KeyCode::LeftControl;
	case SDLK_RALT: return KeyCode::RightAlt;
	case SDLK_LALT: return KeyCode::LeftAlt;
	// None tells TranslateKey to drop the event, so a new key needs a case here before the game
	// can see it.
	default: return KeyCode::None;
	}
}
} // namespace Engine
