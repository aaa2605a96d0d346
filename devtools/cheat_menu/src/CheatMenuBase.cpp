/*
 * Ties a row to its menu by index: Initialize stores both and sets the label, and TriggerCheat
 * hands the index back so the menu can find the cheat. Once the menu is gone, nothing is sent.
 */
#include "devtools/cheat_menu/CheatMenuBase.h"

#include "devtools/cheat_menu/CheatMenuCanvas.h"
#include "engine/ui/Text.h"

namespace Tarvo::Cheats {
void CheatMenuBase::Initialize(CheatMenuCanvas& cheatMenu, const int index, const std::string_view name) {
	m_CheatMenu = &cheatMenu;
	m_Index = index;
	m_Name = std::string(name);
	if (Engine::Text* label = m_CheatName.Get()) {
		label->SetText(name);
	}
}

void CheatMenuBase::TriggerCheat(const std::vector<Engine::Reflection::CheatArgument>& arguments) const {
	if (CheatMenuCanvas* menu = m_CheatMenu.Get()) {
		menu->OnTriggerCheat(m_Index, arguments);
	}
}
} // namespace Tarvo::Cheats
