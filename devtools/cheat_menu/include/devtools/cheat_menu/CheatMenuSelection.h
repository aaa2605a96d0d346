#pragma once

#include "devtools/cheat_menu/CheatMenuAdvanced.h"

namespace Engine::Reflection {
class SelectionCheatAttribute;
}

namespace Tarvo::Cheats {
/// A numeric row stepped by minus and plus buttons, which change the value without sending it; only the trigger
/// button or a submitted value sends. A button is disabled while the value stands at its end of the range.
class CheatMenuSelection : public CheatMenuAdvanced {
public:
	void SpecialInitialization(const Engine::Reflection::SelectionCheatAttribute& declaration);
	void SetCurrentCheatValue(float newValue) override;
	void OnLeftButton();
	void OnRightButton();

private:
	friend class CheatMenuTemplates;

	void CheckButton();

	Engine::Handle<Engine::Button> m_LeftButton;
	Engine::Handle<Engine::Button> m_RightButton;
	float m_StepValue = 0.0f;
};
} // namespace Tarvo::Cheats
