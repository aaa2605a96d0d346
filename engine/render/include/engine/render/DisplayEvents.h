#pragma once

#include "engine/input/InputEvent.h"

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

/// Everything the platform reported since the previous pump, each list in arrival order.
struct DisplayEvents {
	std::vector<LifecycleEvent> Lifecycle;
	/// Pointer downs, moves and ups and key downs and ups (auto-repeat left out), as the input device takes them.
	std::vector<InputEvent> Input;

	[[nodiscard]] bool Has(LifecycleEvent event) const;
};
} // namespace Engine
