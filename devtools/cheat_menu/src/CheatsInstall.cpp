/*
 * Registers the cheat that shows or hides marked elements, on by default, and hands menu creation
 * to the template builder, whose null result reaches the caller unchanged.
 */
#include "devtools/cheat_menu/CheatsInstall.h"

#include "CheatMenuTemplates.h"
#include "devtools/cheat_menu/CheatMenuCanvas.h"
#include "devtools/cheat_menu/HideEntityCheat.h"
#include "engine/reflection/CheatRegistry.h"
#include "engine/reflection/ToggleCheatAttribute.h"

namespace Tarvo::Cheats {
void InstallCheats() {
	Engine::Reflection::CheatRegistry::Register(
	    "Tarvo.Cheats", HideEntityCheat::TypeName, "ToggleUI",
	    Engine::Reflection::ToggleCheatAttribute("Cheats : Show hidden elements", true), &HideEntityCheat::ToggleUI);
}

CheatMenuCanvas* CreateCheatMenu() {
	return CheatMenuTemplates::BuildMenu();
}
} // namespace Tarvo::Cheats
