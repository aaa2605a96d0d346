#pragma once

#include "engine/input/KeyCode.h"

namespace Engine {
/// A point on the screen in pixels, origin at the bottom-left corner.
struct PixelPoint {
	float x = 0.0f;
	float y = 0.0f;

	friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

/// A device orientation as a unit quaternion.
struct Attitude {
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	float w = 1.0f;
};

enum class InputEventType {
	PointerDown = 0,
	PointerMove = 1,
	PointerUp = 2,
	PointerCancel = 3,
	KeyDown = 4,
	KeyUp = 5,
	AttitudeChanged = 6,
};

/// Where a pointer comes from: a finger on a touch screen, or the mouse standing in for finger 0.
enum class PointerSource { Touch = 0, Mouse = 1 };

/// One raw event as the display backend or a script delivers it; only the fields of its type are read.
struct InputEvent {
	InputEventType Type = InputEventType::PointerDown;
	PointerSource Source = PointerSource::Touch;
	int FingerId = 0;
	PixelPoint Position;
	KeyCode Key = KeyCode::None;
	Engine::Attitude Orientation;
};
}
