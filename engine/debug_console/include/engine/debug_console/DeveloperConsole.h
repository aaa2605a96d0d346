#pragma once

#include "engine/log/Log.h"

#include <string>
#include <vector>

namespace Engine {
/// One line of the developer console: a warning, error, exception or assertion of the log, its first line only.
struct ConsoleLine {
	LogType Type = LogType::Warning;
	std::string Text;
};

/// The on-screen developer console of development builds: the last warning, error, exception and assertion lines of
/// the log, drawn over the game by an overlay canvas of its own while visible. It collects from Install on; the
/// overlay follows the lines and the visibility flag in each frame's late update, and is never made in other
/// builds. An engine reset hides it and empties it.
class DeveloperConsole {
public:
	/// Lines kept; an older one goes when a new one comes.
	static constexpr int MAX_LINES = 8;
	/// The overlay canvas's sorting order: in front of every game canvas.
	static constexpr int SORTING_ORDER = 30000;

	/// Starts collecting log lines; later calls change nothing. Safe from any thread.
	static void Install();
	[[nodiscard]] static bool IsVisible();
	/// Installs the console too; the overlay appears or goes in the next late update.
	static void SetVisible(bool visible);
	/// Empties the lines at once; the overlay shows it in the next late update.
	static void Clear();
	/// The lines kept, oldest first.
	[[nodiscard]] static std::vector<ConsoleLine> Lines();
};
} // namespace Engine
