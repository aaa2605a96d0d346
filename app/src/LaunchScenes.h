#pragma once

#include <string_view>

namespace Brenk::App {
/// The two scenes of a launch: "Splash" (build index 0), where the toolkit starts and the consent screens show,
/// and "Game" (index 1), loaded behind the splash and activated when its bar is full.
class LaunchScenes {
public:
	static constexpr std::string_view SPLASH = "Splash";
	static constexpr std::string_view GAME = "Game";

	/// Registers both scenes and the consent templates.
	static void Register();
	/// Whether name is the splash's or the game's, which keep the game's data.
	[[nodiscard]] static bool IsLaunchScene(std::string_view name) { return name == SPLASH || name == GAME; }
};
} // namespace Brenk::App
