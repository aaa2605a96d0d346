#pragma once

#include <string_view>

namespace Engine {
class Button;
class SceneObject;
} // namespace Engine

namespace Quennel::GameTemplate {
class StateManager;
}

namespace Quennel::DailyRewardSystem {
class DailyRewardController;
class DEMO_GameManager;
} // namespace Quennel::DailyRewardSystem

namespace Quennel::GameTemplate::Snippets {
class GameManager;
class InterfaceManager;
class SettingsUI;
} // namespace Quennel::GameTemplate::Snippets

namespace Quennel::GameTemplate::Snippets::Demo {
/// The game template's sample scenes: the sample game with two hand-made levels, and the daily-reward calendar.
class SampleGameScenes {
public:
	static constexpr std::string_view SAMPLE_GAME = "DEMO_SampleGame";
	static constexpr std::string_view CALENDAR = "DEMO_DailyReward";
	/// The registered templates of the sample's two levels.
	static constexpr std::string_view FIRST_LEVEL = "SampleLevel_Cubes";
	static constexpr std::string_view SECOND_LEVEL = "SampleLevel_Pillars";

	struct GameParts {
		StateManager* States = nullptr;
		GameManager* Game = nullptr;
		InterfaceManager* Screens = nullptr;
		SettingsUI* Settings = nullptr;
		/// Where the level is built.
		Engine::SceneObject* Levels = nullptr;
		// The buttons, as the screens bind them.
		Engine::Button* OpenSettings = nullptr;
		Engine::Button* CloseSettings = nullptr;
		Engine::Button* Sound = nullptr;
		Engine::Button* Vibration = nullptr;
		Engine::Button* Privacy = nullptr;
		Engine::Button* Win = nullptr;
		Engine::Button* Lose = nullptr;
		Engine::Button* Next = nullptr;
		Engine::Button* Retry = nullptr;
	};
	struct CalendarParts {
		DailyRewardSystem::DEMO_GameManager* Demo = nullptr;
		DailyRewardSystem::DailyRewardController* Calendar = nullptr;
		Engine::Button* Collect = nullptr;
	};

	/// Registers the two level templates and the cheat, then builds the scene.
	static GameParts BuildSampleGame();
	static CalendarParts BuildCalendar();
	static void Register();
};
} // namespace Quennel::GameTemplate::Snippets::Demo
