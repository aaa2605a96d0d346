#pragma once

#include "engine/input/IInputSource.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

#include <map>
#include <string_view>
#include <vector>

namespace Engine {
/// Raw events written ahead by frame, for tests and recorded input; each frame's events are handed out once.
class ScriptedInput : public IInputSource {
public:
	void Add(int frame, const InputEvent& event);
	void Press(int frame, int fingerId, Vector2 position);
	void Move(int frame, int fingerId, Vector2 position);
	void Release(int frame, int fingerId, Vector2 position);
	void KeyDown(int frame, KeyCode key);
	void KeyUp(int frame, KeyCode key);
	/// A mouse button going down or up at position (the left one as the mouse pointer, as the display sends it).
	void MouseButtonDown(int frame, MouseButton button, Vector2 position);
	void MouseButtonUp(int frame, MouseButton button, Vector2 position);
	void MouseMove(int frame, Vector2 position);
	void MouseWheel(int frame, Vector2 delta);
	/// Characters typed in the frame, UTF-8, as one text event.
	void Type(int frame, std::string_view text);
	/// A key pressed and released in the same frame, as a tap of an editing key.
	void TapKey(int frame, KeyCode key);
	/// How many frames still hold events.
	[[nodiscard]] int PendingFrames() const { return static_cast<int>(m_Events.size()); }

	void CollectEvents(int frame, std::vector<InputEvent>& events) override;

private:
	void AddPointer(int frame, InputEventType type, int fingerId, Vector2 position);
	void AddMouseButton(int frame, MouseButton button, bool down, Vector2 position);

	std::map<int, std::vector<InputEvent>> m_Events;
};
} // namespace Engine
