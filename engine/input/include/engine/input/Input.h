#pragma once

#include "engine/input/Gyroscope.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <vector>

namespace Engine {
/// The engine-wide view of the touch screen and keyboard: one InputDevice that the frame loop polls at the start of
/// every frame. The app pushes the display's events into Device(); tests add a ScriptedInput source to it. An engine
/// reset replaces the device with a fresh one.
class Input {
public:
	/// The device behind every static read; polled in the first phase of each frame.
	[[nodiscard]] static InputDevice& Device();

	[[nodiscard]] static int touchCount() { return Device().TouchCount(); }
	[[nodiscard]] static const std::vector<Touch>& touches() { return Device().Touches(); }
	/// The touch at index; a default touch, with a warning, outside [0, touchCount).
	[[nodiscard]] static Touch GetTouch(int index);
	[[nodiscard]] static bool GetKey(const KeyCode key) { return Device().GetKey(key); }
	[[nodiscard]] static bool GetKeyDown(const KeyCode key) { return Device().GetKeyDown(key); }
	[[nodiscard]] static bool GetKeyUp(const KeyCode key) { return Device().GetKeyUp(key); }
	/// Pixels from the bottom-left corner.
	[[nodiscard]] static Vector2 MousePosition() { return Device().MousePosition(); }
	[[nodiscard]] static bool GetMouseButton(const MouseButton button) { return Device().GetMouseButton(button); }
	[[nodiscard]] static bool GetMouseButtonDown(const MouseButton button) {
		return Device().GetMouseButtonDown(button);
	}
	[[nodiscard]] static bool GetMouseButtonUp(const MouseButton button) { return Device().GetMouseButtonUp(button); }
	/// Wheel notches since the previous frame.
	[[nodiscard]] static Vector2 MouseScrollDelta() { return Device().MouseScrollDelta(); }
	/// This frame's typed text and key presses, in order (see InputDevice::KeyboardEvents).
	[[nodiscard]] static const std::vector<InputEvent>& keyboardEvents() { return Device().KeyboardEvents(); }
	/// The gyroscope, or null on a device without one (the desktop).
	[[nodiscard]] static Gyroscope* gyro() { return Device().gyro(); }
};
} // namespace Engine
