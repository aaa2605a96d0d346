#pragma once

namespace Engine {
/// The application's pause, focus and quit notices, which the executable maps from its window, and the quit request
/// it reads back.
class ApplicationLifecycle {
public:
	/// Calls OnApplicationPause(paused) on every awake behaviour, in creation order, at once.
	static void NotifyPause(bool paused);
	/// Calls OnApplicationFocus(hasFocus) on every awake behaviour, in creation order, at once.
	static void NotifyFocus(bool hasFocus);
	/// Calls OnApplicationQuit on every awake behaviour, in creation order, at once.
	static void NotifyQuit();
	/// Asks the executable to end after the current frame.
	static void Quit();
	[[nodiscard]] static bool IsQuitRequested();
};
} // namespace Engine
