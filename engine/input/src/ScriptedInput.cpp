/*
 * Builds events and files them under their frame number in m_Events, from which CollectEvents
 * moves everything due into the caller's list. The helper methods all end in Add, so events of one
 * frame keep the order of the calls, while frames may be written in any order.
 */
#include "engine/input/ScriptedInput.h"

namespace Engine {
void ScriptedInput::Add(int frame, const InputEvent& event) {
	m_Events[frame].push_back(event);
}

// Leaves Source at its default, Touch, so these events act as real fingers and displace the mouse.
void ScriptedInput::AddPointer(int frame, InputEventType type, int fingerId, Vector2 position) {
	InputEvent event;
	event.Type = type;
	event.FingerId = fingerId;
	event.Position = position;
	Add(frame, event);
}

void ScriptedInput::Press(int frame, int fingerId, Vector2 position) {
	AddPointer(frame, InputEventType::PointerDown, fingerId, position);
}

void ScriptedInput::Move(int frame, int fingerId, Vector2 position) {
	AddPointer(frame, InputEventType::PointerMove, fingerId, position);
}

void ScriptedInput::Release(int frame, int fingerId, Vector2 position) {
	AddPointer(frame, InputEventType::PointerUp, fingerId, position);
}

void ScriptedInput::KeyDown(int frame, KeyCode key) {
	InputEvent event;
	event.Type = InputEventType::KeyDown;
	event.Key = key;
	Add(frame, event);
}

void ScriptedInput::KeyUp(int frame, KeyCode key) {
	InputEvent event;
	event.Type = InputEventType::KeyUp;
	event.Key = key;
	Add(frame, event);
}

// FingerId stays 0 and is not read for the mouse, which InputDevice tracks as finger 0.
void ScriptedInput::AddMouseButton(int frame, MouseButton button, bool down, Vector2 position) {
	InputEvent event;
	event.Source = PointerSource::Mouse;
	event.Position = position;
	event.Button = button;
	event.Type = down ? InputEventType::PointerDown : InputEventType::PointerUp;
	Add(frame, event);
}

void ScriptedInput::MouseButtonDown(int frame, MouseButton button, Vector2 position) {
	AddMouseButton(frame, button, true, position);
}

void ScriptedInput::MouseButtonUp(int frame, MouseButton button, Vector2 position) {
	AddMouseButton(frame, button, false, position);
}

// Button stays Left, which has no effect because a move changes no button.
void ScriptedInput::MouseMove(int frame, Vector2 position) {
	InputEvent event;
	event.Type = InputEventType::PointerMove;
	event.Source = PointerSource::Mouse;
	event.Position = position;
	Add(frame, event);
}

void ScriptedInput::MouseWheel(int frame, Vector2 delta) {
	InputEvent event;
	event.Type = InputEventType::MouseWheel;
	event.ScrollDelta = delta;
	Add(frame, event);
}

void ScriptedInput::Type(int frame, std::string_view text) {
	InputEvent event;
	event.Type = InputEventType::Text;
	event.Text = text;
	Add(frame, event);
}

void ScriptedInput::TapKey(int frame, KeyCode key) {
	// The press must be filed first; a release before it would find the key not held and leave it
	// down.
	KeyDown(frame, key);
	KeyUp(frame, key);
}

void ScriptedInput::CollectEvents(int frame, std::vector<InputEvent>& events) {
	// Events of frames the loop skipped are late, not lost.
	while (!m_Events.empty() && m_Events.begin()->first <= frame) {
		std::vector<InputEvent>& due = m_Events.begin()->second;
		events.insert(events.end(), due.begin(), due.end());
		// Ends the life of the vector behind due, so it must follow the copy.
		m_Events.erase(m_Events.begin());
	}
}
} // namespace Engine
