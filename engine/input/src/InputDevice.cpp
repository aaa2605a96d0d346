/*
 * Folds raw events into the touches, key edges, mouse buttons and scroll that one frame shows.
 * Pushed events wait in m_Pending until BeginFrame, which ages the state left by the previous
 * frame, applies the waiting events followed by those of the sources, and last derives the touch
 * list from the fingers. The getters read what that pass left behind. A finger or mouse button
 * released in the frame of its press has its end held back to the next frame; a key has not, and
 * shows both edges at once.
 */
#include "engine/input/InputDevice.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
bool IsFinite(const Vector2& point) {
	return std::isfinite(point.x) && std::isfinite(point.y);
}

bool IsPointer(InputEventType type) {
	return type == InputEventType::PointerDown || type == InputEventType::PointerMove ||
	       type == InputEventType::PointerUp || type == InputEventType::PointerCancel;
}

// Refuses 0 as well as negative and too large values, so a result other than -1 can index the key
// bitsets, whose operator[] checks no range.
int KeyIndex(KeyCode key) {
	const int index = static_cast<int>(key);
	return index > 0 && index < KEY_CODE_COUNT ? index : -1;
}
} // namespace

void InputDevice::PushEvents(std::span<const InputEvent> events) {
	m_Pending.insert(m_Pending.end(), events.begin(), events.end());
}

void InputDevice::PushEvent(const InputEvent& event) {
	m_Pending.push_back(event);
}

void InputDevice::SetGyroscopePresent(bool present) {
	if (!present) {
		// Destroys the gyroscope, so a pointer taken from gyro() earlier must not be used
		// afterwards. Reporting presence twice, in contrast, keeps the existing object with its
		// attitude and enabled flag.
		m_Gyroscope.reset();
	} else if (!m_Gyroscope) {
		m_Gyroscope.emplace();
	}
}

void InputDevice::BeginFrame(int frame) {
	// Compares for equality, so a lower frame number still counts as a new frame.
	if (frame == m_Frame) {
		return;
	}
	m_Frame = frame;
	// Ageing comes before any event is applied; done later, it would wipe the Began and Down marks
	// this frame is about to set.
	DropFinishedFingers();
	AdvanceMouseButtons();
	m_MouseScrollDelta = {};
	m_Down.reset();
	m_Up.reset();
	m_Keyboard.clear();

	// The previous pass left m_FrameEvents empty, so the swap takes the whole queue and both
	// vectors keep their memory. Whatever a source pushes from here on lands in m_Pending and
	// waits for the next frame.
	m_FrameEvents.swap(m_Pending);
	m_Pending.clear();
	for (const std::unique_ptr<IInputSource>& source : m_Sources) {
		source->CollectEvents(frame, m_FrameEvents);
	}
	for (const InputEvent& event : m_FrameEvents) {
		Apply(event);
	}
	m_FrameEvents.clear();
	BuildTouches();
}

void InputDevice::DropFinishedFingers() {
	// A finger that finished in its first frame still has Began set here and so survives to report
	// its end. Clearing Began before this test would drop it unseen.
	std::erase_if(m_Fingers, [](const Finger& finger) { return finger.Finish && !finger.Began; });
	for (Finger& finger : m_Fingers) {
		finger.Began = false;
	}
}

void InputDevice::Apply(const InputEvent& event) {
	if (IsPointer(event.Type)) {
		ApplyPointer(event);
	} else if (event.Type == InputEventType::KeyDown || event.Type == InputEventType::KeyUp) {
		ApplyKey(event);
	} else if (event.Type == InputEventType::Text) {
		if (!event.Text.empty()) {
			m_Keyboard.push_back(event);
		}
	} else if (event.Type == InputEventType::AttitudeChanged && m_Gyroscope && m_Gyroscope->enabled) {
		// Readings that arrive while the gyroscope is disabled are dropped, not kept for when it
		// is enabled.
		m_Gyroscope->attitude = event.Orientation;
	} else if (event.Type == InputEventType::MouseWheel && IsFinite(event.ScrollDelta)) {
		m_MouseScrollDelta += event.ScrollDelta;
	}
}

void InputDevice::ApplyPointer(const InputEvent& event) {
	if (!IsFinite(event.Position)) {
		if (!m_LoggedBadEvent) {
			Log::Write(LogType::Warning, "[Input] Pointer event without a finite position ignored");
			m_LoggedBadEvent = true;
		}
		return;
	}
	const bool mouse = event.Source == PointerSource::Mouse;
	// Runs ahead of the finger 0 filter, whose early return would otherwise lose button states and
	// the mouse position.
	if (mouse) {
		ApplyMouseButton(event);
	}
	// The mouse stands in for finger 0 with its left button only, and only on a device nobody is touching.
	if (mouse &&
	    (HasTouchFinger() || (event.Type != InputEventType::PointerMove && event.Button != MouseButton::Left))) {
		return;
	}
	const int id = mouse ? 0 : event.FingerId;
	Finger* finger = FindLiveFinger(id, event.Source);
	if (event.Type == InputEventType::PointerDown) {
		// The first finger down cancels a live mouse finger, which keeps its last position and
		// shows Canceled.
		for (Finger& other : m_Fingers) {
			if (!mouse && other.Source == PointerSource::Mouse && !other.Finish) {
				other.Finish = TouchPhase::Canceled;
			}
		}
		// A finished finger is not found by FindLiveFinger, so pressing the same id again adds a
		// second entry, and one frame can list that id twice: the old end and the new start.
		if (finger == nullptr) {
			finger = &m_Fingers.emplace_back();
		}
		// A second press without a release in between starts the finger over.
		*finger = {id, event.Source, event.Position, event.Position, true, std::nullopt};
		return;
	}
	// A move, release or cancel without a press before it has no finger to act on.
	if (finger == nullptr) {
		return;
	}
	finger->Position = event.Position;
	if (event.Type == InputEventType::PointerUp) {
		finger->Finish = TouchPhase::Ended;
	} else if (event.Type == InputEventType::PointerCancel) {
		finger->Finish = TouchPhase::Canceled;
	}
}

void InputDevice::AdvanceMouseButtons() {
	for (MouseButtonState& button : m_MouseButtons) {
		button.Down = false;
		// Turns a release held back from the previous frame into this frame's Up; without one, Up
		// falls back to false.
		button.Up = button.UpNextFrame;
		if (button.UpNextFrame) {
			button.Held = false;
			button.UpNextFrame = false;
		}
	}
}

void InputDevice::ApplyMouseButton(const InputEvent& event) {
	m_MousePosition = event.Position;
	const int index = static_cast<int>(event.Button);
	if (event.Type == InputEventType::PointerMove || index < 0 || index >= MOUSE_BUTTON_COUNT) {
		return;
	}
	MouseButtonState& button = m_MouseButtons[index];
	if (event.Type == InputEventType::PointerDown) {
		// Down, up, down in one frame leaves Held true throughout, so the test on Held alone would
		// clear Down on the second press.
		button.Down = button.Down || !button.Held;
		button.Held = true;
		// A new press withdraws the release that was held back.
		button.UpNextFrame = false;
	} else if (button.Down) {
		button.UpNextFrame = true;
	} else if (button.Held) {
		button.Held = false;
		button.Up = true;
	}
}

const InputDevice::MouseButtonState* InputDevice::FindMouseButton(const MouseButton button) const {
	const int index = static_cast<int>(button);
	return index >= 0 && index < MOUSE_BUTTON_COUNT ? &m_MouseButtons[index] : nullptr;
}

bool InputDevice::GetMouseButton(const MouseButton button) const {
	const MouseButtonState* found = FindMouseButton(button);
	return found != nullptr && found->Held;
}

bool InputDevice::GetMouseButtonDown(const MouseButton button) const {
	const MouseButtonState* found = FindMouseButton(button);
	return found != nullptr && found->Down;
}

bool InputDevice::GetMouseButtonUp(const MouseButton button) const {
	const MouseButtonState* found = FindMouseButton(button);
	return found != nullptr && found->Up;
}

void InputDevice::ApplyKey(const InputEvent& event) {
	const int index = KeyIndex(event.Key);
	if (index < 0) {
		return;
	}
	if (event.Type == InputEventType::KeyDown) {
		// Auto-repeat of a held key is not a new press.
		if (!m_Held[index]) {
			m_Keyboard.push_back(event);
		}
		// Has to read m_Held before the next line sets it.
		m_Down[index] = m_Down[index] || !m_Held[index];
		m_Held[index] = true;
	} else if (m_Held[index]) {
		m_Up[index] = true;
		m_Held[index] = false;
	}
}

// Began outranks Finish, and Finish outranks movement. With (10, 20) reported last and (15, 26)
// now, the touch is Moved with delta (5, 6); a finger that moves and returns within the frame is
// Stationary.
void InputDevice::BuildTouches() {
	m_Touches.clear();
	for (Finger& finger : m_Fingers) {
		Touch touch{finger.Id, TouchPhase::Stationary, finger.Position, {}};
		if (finger.Began) {
			touch.phase = TouchPhase::Began;
		} else {
			touch.deltaPosition = finger.Position - finger.ReportedPosition;
			if (finger.Finish) {
				touch.phase = *finger.Finish;
			} else if (finger.Position != finger.ReportedPosition) {
				touch.phase = TouchPhase::Moved;
			}
		}
		finger.ReportedPosition = finger.Position;
		m_Touches.push_back(touch);
	}
}

// The pointer refers into m_Fingers and is invalid once a finger is added or erased.
InputDevice::Finger* InputDevice::FindLiveFinger(int id, PointerSource source) {
	const auto found = std::find_if(m_Fingers.begin(), m_Fingers.end(), [&](const Finger& finger) {
		return finger.Id == id && finger.Source == source && !finger.Finish;
	});
	return found == m_Fingers.end() ? nullptr : &*found;
}

// A lifted finger no longer counts, even while its end is still to be listed.
bool InputDevice::HasTouchFinger() const {
	return std::any_of(m_Fingers.begin(), m_Fingers.end(),
	                   [](const Finger& finger) { return finger.Source == PointerSource::Touch && !finger.Finish; });
}

std::optional<Touch> InputDevice::GetTouch(int index) const {
	if (index < 0 || index >= TouchCount()) {
		return std::nullopt;
	}
	return m_Touches[static_cast<std::size_t>(index)];
}

bool InputDevice::GetKey(KeyCode key) const {
	const int index = KeyIndex(key);
	return index >= 0 && m_Held[index];
}

bool InputDevice::GetKeyDown(KeyCode key) const {
	const int index = KeyIndex(key);
	return index >= 0 && m_Down[index];
}

bool InputDevice::GetKeyUp(KeyCode key) const {
	const int index = KeyIndex(key);
	return index >= 0 && m_Up[index];
}
} // namespace Engine
