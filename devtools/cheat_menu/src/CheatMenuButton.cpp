/*
 * Wires a button found under the row to OnClickedButton, which sends the cheat with no arguments.
 */
#include "devtools/cheat_menu/CheatMenuButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Tarvo::Cheats {
void CheatMenuButton::Initialize(CheatMenuCanvas& cheatMenu, const int index, const std::string_view name) {
	// Stores the menu and index that TriggerCheat needs later.
	CheatMenuBase::Initialize(cheatMenu, index, name);
	m_Button = GetComponentInChildren<Engine::Button>();
	if (Engine::Button* button = m_Button.Get()) {
		button->onClick.AddListener([this] { OnClickedButton(); });
	}
}

void CheatMenuButton::OnClickedButton() {
	TriggerCheat({});
}
} // namespace Tarvo::Cheats
