#pragma once

#include "engine/core/Fwd.h"

#include <string_view>

namespace Tarvo::Cheats {
class CheatMenuCanvas;

/// The menu and its six row templates as code builds them, standing in for the authored scene and templates.
class CheatMenuTemplates {
public:
	static constexpr std::string_view BUTTON = "CheatMenuButton";
	static constexpr std::string_view DO_ONCE = "CheatMenuDoOnce";
	static constexpr std::string_view TOGGLE = "CheatMenuToggle";
	static constexpr std::string_view DROPDOWN = "CheatMenuDropdown";
	static constexpr std::string_view SLIDER = "CheatMenuSlider";
	static constexpr std::string_view SELECTION = "CheatMenuSelection";

	/// Registers the six row templates under their names (again after an engine reset).
	static void RegisterRowTemplates();
	/// The menu's canvas object with its panel, hot-spot and row container, in the active scene; null when the menu
	/// removed itself as it was created.
	static CheatMenuCanvas* BuildMenu();

private:
	static Engine::SceneObject& BuildButtonRow(bool doOnce);
	static Engine::SceneObject& BuildToggleRow();
	static Engine::SceneObject& BuildDropdownRow();
	static Engine::SceneObject& BuildSliderRow();
	static Engine::SceneObject& BuildSelectionRow();
};
} // namespace Tarvo::Cheats
