#pragma once

#include "engine/input/InputEvent.h"

namespace Engine {
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// One finger's state in the current frame.
struct Touch {
	int fingerId = 0;
	TouchPhase phase = TouchPhase::Began;
	/// Pixels from the bottom-left corner.
	Vector2 position;
	/// Movement since the previous frame, in pixels; zero on Began.
	Vector2 deltaPosition;
};
} // namespace Engine
