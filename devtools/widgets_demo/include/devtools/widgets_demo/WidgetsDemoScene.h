#pragma once

#include <string_view>

namespace Tarvo::Widgets {
class CountingText;
class DEMO_CountingText;
class SpriteBurstSpawner;
} // namespace Tarvo::Widgets

namespace Engine {
class Button;
class InputField;
class Renderer;
class Slider;
} // namespace Engine

namespace Tarvo::Widgets::Demo {
class DEMO_MaterialSwitcher;
class DEMO_Shaker;
class SpriteBurstDemo;

/// The widgets sample: a counting number with its target field and duration slider, a cube whose material the
/// held buttons switch, a shaken panel and a sprite burst paying into a money counter.
class WidgetsDemoScene {
public:
	static constexpr std::string_view NAME = "DEMO_Widgets";

	/// What the scene's controls drive, for scripted use.
	struct Parts {
		DEMO_CountingText* Counting = nullptr;
		Engine::InputField* Target = nullptr;
		Engine::Slider* Duration = nullptr;
		Engine::Button* Go = nullptr;
		DEMO_MaterialSwitcher* Materials = nullptr;
		Engine::Renderer* Cube = nullptr;
		DEMO_Shaker* Shaker = nullptr;
		SpriteBurstDemo* Burst = nullptr;
		SpriteBurstSpawner* Spawner = nullptr;
		Engine::Button* Spawn = nullptr;
	};

	/// Builds the scene into the loaded one.
	static Parts Build();
	/// Registers the scene under NAME.
	static void Register();
};
} // namespace Tarvo::Widgets::Demo
