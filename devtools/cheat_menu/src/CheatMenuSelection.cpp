/*
 * Steps a number with a minus and a plus button. A press moves the value by m_StepValue within the
 * range and refreshes the field but does not call the cheat; that is left to the trigger button or
 * to typed text.
 */
#include "devtools/cheat_menu/CheatMenuSelection.h"

#include "NumberText.h"
#include "engine/reflection/SelectionCheatAttribute.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarvo::Cheats {
void CheatMenuSelection::SpecialInitialization(const Engine::Reflection::SelectionCheatAttribute& declaration) {
	SetIsWholeNumbers(declaration.IsWholeNumbers());
	m_StepValue = declaration.StepValue();
	// Both limits must be in place before SetCurrentCheatValue, which clamps the default to them
	// and then decides which buttons can be pressed.
	m_MinValue = declaration.MinValue();
	m_MaxValue = declaration.MaxValue();
	SetCurrentCheatValue(declaration.DefaultValue());
	if (Engine::Text* left = m_LeftValueText.Get()) {
		left->SetText(GeneralText(-m_StepValue));
	}
	if (Engine::Text* right = m_RightValueText.Get()) {
		right->SetText(GeneralText(m_StepValue));
	}
	if (Engine::Button* minus = m_LeftButton.Get()) {
		minus->onClick.AddListener([this] { OnLeftButton(); });
	}
	if (Engine::Button* plus = m_RightButton.Get()) {
		plus->onClick.AddListener([this] { OnRightButton(); });
	}
	Initialization();
}

void CheatMenuSelection::SetCurrentCheatValue(const float newValue) {
	CheatMenuAdvanced::SetCurrentCheatValue(newValue);
	CheckButton();
}

void CheatMenuSelection::OnLeftButton() {
	SetCurrentCheatValue(m_CurrentCheatValue - m_StepValue);
	UpdateInputFieldValue();
}

void CheatMenuSelection::OnRightButton() {
	SetCurrentCheatValue(m_CurrentCheatValue + m_StepValue);
	UpdateInputFieldValue();
}

void CheatMenuSelection::CheckButton() {
	if (Engine::Button* minus = m_LeftButton.Get()) {
		// Comparing floats exactly works because the clamp returns the limit itself: with a
		// maximum of 10 and a step of 4, the value 8 goes to 10, not 12, and plus is disabled.
		minus->SetInteractable(m_CurrentCheatValue != m_MinValue);
	}
	if (Engine::Button* plus = m_RightButton.Get()) {
		plus->SetInteractable(m_CurrentCheatValue != m_MaxValue);
	}
}
} // namespace Tarvo::Cheats
