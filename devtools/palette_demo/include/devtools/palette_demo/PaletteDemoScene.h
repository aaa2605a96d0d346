#pragma once

#include <array>
#include <string_view>

namespace Engine {
class Button;
class SceneObject;
class Transform;
} // namespace Engine

namespace Tarvo::ColorPalette {
class ColorPaletteManager;
}

namespace Tarvo::ColorPalette::Demo {
class DEMO_ColoredComponentSpawner;

/// The colour palette's sample: two spawners of a little house whose parts take the table's colours, one placing
/// copies where it stands, one under a tilted root, and a button per palette.
class PaletteDemoScene {
public:
	static constexpr std::string_view NAME = "DEMO_ColoredComponentSpawner";
	static constexpr int PALETTE_COUNT = 3;

	struct Parts {
		ColorPaletteManager* Manager = nullptr;
		DEMO_ColoredComponentSpawner* Spawner = nullptr;
		DEMO_ColoredComponentSpawner* RootSpawner = nullptr;
		Engine::Transform* SpawnRoot = nullptr;
		Engine::SceneObject* Template = nullptr;
		std::array<Engine::Button*, PALETTE_COUNT> PaletteButtons{};
	};

	static Parts Build();
	static void Register();
};
} // namespace Tarvo::ColorPalette::Demo
