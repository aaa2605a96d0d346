#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
/// What happened to the application window itself, in the order it happened.
enum class LifecycleEvent {
	QuitRequested = 0,
	/// Minimised or sent to the background: the game pauses.
	Paused = 1,
	/// Restored after a pause.
	Resumed = 2,
	FocusGained = 3,
	FocusLost = 4,
};

enum class PointerSource { Mouse = 0, Touch = 1 };
enum class PointerPhase { Down = 0, Move = 1, Up = 2 };
enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 3 };

/// One raw pointer event; positions are pixels with the origin at the bottom-left of the frame.
struct PointerEvent {
	PointerSource Source = PointerSource::Mouse;
	PointerPhase Phase = PointerPhase::Move;
	/// Touches: the lowest id not held by another finger while this one is down (0, 1, ...). Mouse: -1.
	int FingerId = -1;
	/// The button that went down or up; None for moves and touches.
	MouseButton Button = MouseButton::None;
	float X = 0.0f;
	float Y = 0.0f;
};

/// Keys the game and the developer tools read. Printable keys carry their lower-case ASCII value.
enum class KeyCode : std::int32_t {
	None = 0,
	Backspace = 8,
	Tab = 9,
	Return = 13,
	/// Also the phone's back key: the platform back button arrives as Escape.
	Escape = 27,
	Space = 32,
	Alpha0 = 48,
	Alpha1,
	Alpha2,
	Alpha3,
	Alpha4,
	Alpha5,
	Alpha6,
	Alpha7,
	Alpha8,
	Alpha9,
	A = 97,
	B,
	C,
	D,
	E,
	F,
	G,
	H,
	I,
	J,
	K,
	L,
	M,
	N,
	O,
	P,
	Q,
	R,
	S,
	T,
	U,
	V,
	W,
	X,
	Y,
	Z,
	Delete = 127,
	UpArrow = 273,
	DownArrow = 274,
	RightArrow = 275,
	LeftArrow = 276,
	F1 = 282,
	F2,
	F3,
	F4,
	F5,
	F6,
	F7,
	F8,
	F9,
	F10,
	F11,
	F12,
	RightShift = 303,
	LeftShift = 304,
	RightControl = 305,
	LeftControl = 306,
	RightAlt = 307,
	LeftAlt = 308,
};

/// A key going down or up; auto-repeat is not reported.
struct KeyEvent {
	KeyCode Code = KeyCode::None;
	bool Down = false;
};

/// Everything the platform reported since the previous pump, each list in arrival order.
struct DisplayEvents {
	std::vector<LifecycleEvent> Lifecycle;
	std::vector<PointerEvent> Pointers;
	std::vector<KeyEvent> Keys;

	[[nodiscard]] bool Has(LifecycleEvent event) const;
};
} // namespace Engine
