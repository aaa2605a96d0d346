/*
 * Shows one value in both a slider and a text field. A drag goes through OnSliderValueChanged,
 * which stores the value, refreshes the field and, unless a button is required, calls the cheat.
 * SpecialInitialization sets the range and value first and ends with Initialization, which wires
 * the field and the trigger button.
 */
#include "devtools/cheat_menu/CheatMenuSlider.h"

#include "NumberText.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/SliderCheatAttribute.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundations/engine_extensions/UIExtensions.h"

namespace Tarvo::Cheats {
void CheatMenuSlider::SpecialInitialization(const Engine::Reflection::SliderCheatAttribute& declaration) {
	SetIsWholeNumbers(declaration.IsWholeNumbers());
	m_MinValue = declaration.MinValue();
	m_MaxValue = declaration.MaxValue();
	SetCurrentCheatValue(declaration.DefaultValue());
	if (Engine::Text* left = m_LeftValueText.Get()) {
		left->SetText(GeneralText(m_MinValue));
	}
	if (Engine::Text* right = m_RightValueText.Get()) {
		right->SetText(GeneralText(m_MaxValue));
	}
	m_NeedButtonToTriggerCheat = declaration.NeedButtonToTriggerCheat();
	if (Engine::Slider* slider = m_Slider.Get()) {
		slider->SetRange(m_MinValue, m_MaxValue);
		// The listener is added only after this, so placing the slider at the default does not
		// call the cheat.
		EngineExtensions::UIExtensions::SetValue(*slider, m_CurrentCheatValue);
		slider->onValueChanged.AddListener([this](const float value) { OnSliderValueChanged(value); });
	}
	if (!m_NeedButtonToTriggerCheat) {
		if (Engine::Transform* triggerParent = m_ButtonTriggerParent.Get()) {
			Destroy(&triggerParent->sceneObject());
		}
		// The destroyed object may still exist for the rest of the frame; clearing the handle
		// keeps Initialization from wiring its button.
		m_ButtonTriggerParent = nullptr;
	}
	Initialization();
}

void CheatMenuSlider::SetIsWholeNumbers(const bool isWholeNbrs) {
	CheatMenuAdvanced::SetIsWholeNumbers(isWholeNbrs);
	if (Engine::Slider* slider = m_Slider.Get()) {
		slider->SetWholeNumbers(isWholeNbrs);
	}
}

void CheatMenuSlider::OnInputFieldValidateInput(const std::string_view input) {
	CheatMenuAdvanced::OnInputFieldValidateInput(input);
	if (Engine::Slider* slider = m_Slider.Get()) {
		// Takes the stored value and not the typed one, since the base has clamped it by now. Text
		// that did not parse left the value alone, so the slider stays where it is.
		slider->SetValue(m_CurrentCheatValue);
	}
}

void CheatMenuSlider::OnSliderValueChanged(const float value) {
	SetCurrentCheatValue(value);
	UpdateInputFieldValue();
	if (!m_NeedButtonToTriggerCheat) {
		TriggerCheatValue();
	}
}
} // namespace Tarvo::Cheats
