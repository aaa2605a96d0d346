/*
 * Sends the cheat as a plain button does, then disables the button and changes its label, so the
 * row is not pressed twice.
 */
#include "devtools/cheat_menu/CheatMenuDoOnce.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarvo::Cheats {
void CheatMenuDoOnce::OnClickedButton() {
	CheatMenuButton::OnClickedButton();
	if (Engine::Button* button = m_Button.Get()) {
		button->SetInteractable(false);
		if (Engine::Text* label = button->GetComponentInChildren<Engine::Text>()) {
			label->SetText(BUTTON_CLICKED_NAME);
		}
	}
}
} // namespace Tarvo::Cheats
