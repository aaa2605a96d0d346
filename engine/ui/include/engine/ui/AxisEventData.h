#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
/// The direction of a move event.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

/// A move event: navigation by direction, with the raw move vector.
struct AxisEventData {
	MoveDirection moveDir = MoveDirection::None;
	Vector2 moveVector;
	/// Set by a handler that wants the event to stop at it.
	bool used = false;
};
} // namespace Engine
