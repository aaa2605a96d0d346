#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/MouseButton.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
enum class InputEventType {
	PointerDown = 0,
	PointerMove = 1,
	PointerUp = 2,
	PointerCancel = 3,
	KeyDown = 4,
	KeyUp = 5,
	AttitudeChanged = 6,
	/// The wheel turned by ScrollDelta notches (y > 0: away from the user, x > 0: to the right).
	MouseWheel = 7,
	/// Characters typed, as the keyboard layout and input method composed them.
	Text = 8,
};

/// Where a pointer comes from: a finger on a touch screen, or the mouse standing in for finger 0.
enum class PointerSource { Touch = 0, Mouse = 1 };

/// One raw event as the display backend or a script delivers it; only the fields of its type are read.
struct InputEvent {
	InputEventType Type = InputEventType::PointerDown;
	PointerSource Source = PointerSource::Touch;
	int FingerId = 0;
	/// Pixels from the bottom-left corner of the screen.
	Vector2 Position;
	KeyCode Key = KeyCode::None;
	/// The mouse button of a mouse press or release; only the left one stands in for finger 0.
	MouseButton Button = MouseButton::Left;
	Vector2 ScrollDelta;
	/// The device's orientation, for AttitudeChanged.
	Quaternion Orientation;
	/// UTF-8, for Text.
	std::string Text;
};
} // namespace Engine
