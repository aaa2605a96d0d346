#pragma once

#include "devtools/cheat_menu/CheatMenuAdvanced.h"

namespace Engine {
class Slider;
}

namespace Engine::Reflection {
class SliderCheatAttribute;
}

namespace Tarvo::Cheats {
/// A numeric row with a slider: moving it sends the value unless a trigger button is required; without one the
/// trigger button is removed.
class CheatMenuSlider : public CheatMenuAdvanced {
public:
	void SpecialInitialization(const Engine::Reflection::SliderCheatAttribute& declaration);
	void SetIsWholeNumbers(bool isWholeNbrs) override;
	/// The numeric submit, then the slider moves to the value (which, when it changes, acts as a drag).
	void OnInputFieldValidateInput(std::string_view input) override;
	void OnSliderValueChanged(float value);

private:
	friend class CheatMenuTemplates;

	Engine::Handle<Engine::Slider> m_Slider;
};
} // namespace Tarvo::Cheats
