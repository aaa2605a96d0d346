/*
 * Starts a toggle row at its declared default and from then on sends the cheat whenever the
 * toggle's value changes, keeping the checkmark in step.
 */
#include "devtools/cheat_menu/CheatMenuToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/ToggleCheatAttribute.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundations/engine_extensions/UIExtensions.h"

namespace Tarvo::Cheats {
void CheatMenuToggle::SpecialInitialization(const Engine::Reflection::ToggleCheatAttribute& declaration) {
	Engine::Toggle* toggle = m_Toggle.Get();
	if (toggle == nullptr) {
		return;
	}
	// The default is applied before the listener is attached, so this listener never fires for it;
	// ShowState is called by hand instead.
	EngineExtensions::UIExtensions::SetValue(*toggle, declaration.DefaultValue());
	ShowState();
	toggle->onValueChanged.AddListener([this](const bool isOn) {
		ShowState();
		TriggerCheat({isOn});
	});
}

void CheatMenuToggle::ShowState() {
	const Engine::Toggle* toggle = m_Toggle.Get();
	if (Engine::Image* checkmark = m_Checkmark.Get(); checkmark != nullptr && toggle != nullptr) {
		checkmark->sceneObject().SetActive(toggle->isOn());
	}
}
} // namespace Tarvo::Cheats
