#pragma once

#include "engine/input/Gyroscope.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <bitset>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
/// The touch screen, keyboard and gyroscope as seen by one frame: raw events queued since the last frame are turned
/// into touches and key states once, at BeginFrame, so every read within a frame gives the same answer.
class InputDevice {
public:
	/// Queues raw events for the next BeginFrame (the display backend pushes once per frame).
	void PushEvents(std::span<const InputEvent> events);
	void PushEvent(const InputEvent& event);
	/// Adds a source asked for its events at every BeginFrame, after the pushed ones; returns it for scripting.
	template <typename Source> Source& AddSource(std::unique_ptr<Source> source) {
		Source& added = *source;
		m_Sources.push_back(std::move(source));
		return added;
	}
	/// Turns the queued events into this frame's state; a second call for the same frame changes nothing.
	void BeginFrame(int frame);

	/// This frame's touches, in the order the fingers went down; the mouse is finger 0 while no finger touches.
	[[nodiscard]] const std::vector<Touch>& Touches() const { return m_Touches; }
	[[nodiscard]] int TouchCount() const { return static_cast<int>(m_Touches.size()); }
	/// The touch at index, or an empty optional when there is none.
	[[nodiscard]] std::optional<Touch> GetTouch(int index) const;
	/// Whether the key is held in this frame.
	[[nodiscard]] bool GetKey(KeyCode key) const;
	/// Whether the key went down in this frame.
	[[nodiscard]] bool GetKeyDown(KeyCode key) const;
	/// Whether the key went up in this frame.
	[[nodiscard]] bool GetKeyUp(KeyCode key) const;
	/// Where the mouse was last seen this frame, in pixels from the bottom-left corner (also while a finger touches).
	[[nodiscard]] Vector2 MousePosition() const { return m_MousePosition; }
	/// Whether the mouse button is held this frame: from the frame it went down to the one before it went up. A click
	/// within one frame shows down in that frame and up in the next.
	[[nodiscard]] bool GetMouseButton(MouseButton button) const;
	/// Whether the mouse button went down in this frame.
	[[nodiscard]] bool GetMouseButtonDown(MouseButton button) const;
	/// Whether the mouse button went up in this frame.
	[[nodiscard]] bool GetMouseButtonUp(MouseButton button) const;
	/// Wheel notches turned since the previous frame.
	[[nodiscard]] Vector2 MouseScrollDelta() const { return m_MouseScrollDelta; }
	/// This frame's typing in the order it happened: Text events and the KeyDown events of pressed keys, so an edit
	/// replays characters and editing keys as they were interleaved.
	[[nodiscard]] const std::vector<InputEvent>& KeyboardEvents() const { return m_Keyboard; }
	/// The gyroscope, or null on a device without one (the desktop).
	[[nodiscard]] Gyroscope* gyro() { return m_Gyroscope ? &*m_Gyroscope : nullptr; }
	/// Set by the backend once it knows whether the device has a gyroscope.
	void SetGyroscopePresent(bool present);
	/// The frame number of the last BeginFrame, -1 before the first.
	[[nodiscard]] int Frame() const { return m_Frame; }

private:
	struct Finger {
		int Id = 0;
		PointerSource Source = PointerSource::Touch;
		Vector2 Position;
		Vector2 ReportedPosition;
		bool Began = false;
		// Ended or Canceled once the finger has left; a finger that leaves in the frame it went down shows Began
		// first and its end in the next frame, so a quick tap is never lost.
		std::optional<TouchPhase> Finish;
	};

	struct MouseButtonState {
		bool Held = false;
		bool Down = false;
		bool Up = false;
		// Released in the frame it went down: shown as up in the next frame.
		bool UpNextFrame = false;
	};
	static constexpr int MOUSE_BUTTON_COUNT = 3;

	void DropFinishedFingers();
	void AdvanceMouseButtons();
	void ApplyMouseButton(const InputEvent& event);
	[[nodiscard]] const MouseButtonState* FindMouseButton(MouseButton button) const;
	void Apply(const InputEvent& event);
	void ApplyPointer(const InputEvent& event);
	void ApplyKey(const InputEvent& event);
	void BuildTouches();
	[[nodiscard]] Finger* FindLiveFinger(int id, PointerSource source);
	[[nodiscard]] bool HasTouchFinger() const;

	std::vector<InputEvent> m_Pending;
	std::vector<InputEvent> m_FrameEvents;
	std::vector<std::unique_ptr<IInputSource>> m_Sources;
	std::vector<Finger> m_Fingers;
	std::vector<InputEvent> m_Keyboard;
	std::vector<Touch> m_Touches;
	std::bitset<KEY_CODE_COUNT> m_Held;
	std::bitset<KEY_CODE_COUNT> m_Down;
	std::bitset<KEY_CODE_COUNT> m_Up;
	std::optional<Gyroscope> m_Gyroscope;
	MouseButtonState m_MouseButtons[MOUSE_BUTTON_COUNT];
	Vector2 m_MousePosition;
	Vector2 m_MouseScrollDelta;
	int m_Frame = -1;
	bool m_LoggedBadEvent = false;
};
} // namespace Engine
