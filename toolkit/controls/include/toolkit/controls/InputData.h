#pragma once

#include "engine/math/Vector2.h"

namespace Tarvo::Controls {
/// The kind of a recorded input event; the values are stored in sequence files.
enum class InputEvent { Held = 0, Moved = 1, Pressed = 2, Released = 3 };

/// One recorded input event.
struct InputData {
	/// Seconds of the game clock since the recording started.
	float Timestamp = 0.0f;
	int Id = 0;
	Engine::Vector2 Position;
	/// An InputEvent value; other values are skipped on playback.
	int Event = static_cast<int>(InputEvent::Held);
	/// The per-frame move, zero except for Moved.
	Engine::Vector2 Delta;
	/// The press began over UI; false for every other kind.
	bool OnUI = false;
};
} // namespace Tarvo::Controls
