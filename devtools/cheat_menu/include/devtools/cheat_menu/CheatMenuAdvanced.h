#pragma once

#include "devtools/cheat_menu/CheatMenuBase.h"

#include <string_view>

namespace Engine {
class Button;
class InputField;
class Text;
class Transform;
} // namespace Engine

namespace Tarvo::Cheats {
/// Base of the numeric rows: a value clamped to [minimum, maximum], shown in the input field rounded to 2 decimals,
/// and sent as a float, or for whole numbers as a 32-bit integer truncated toward zero (clamped to its range).
class CheatMenuAdvanced : public CheatMenuBase {
public:
	/// Takes the first button under the trigger parent as the trigger (its click sends the value) and shows the
	/// value.
	virtual void Initialization();
	virtual void SetIsWholeNumbers(bool isWholeNbrs);
	/// The submit of the input field: parses text (empty is 0, a trailing "%" divides by 100), clamps, shows and
	/// sends the value. Text that is no number is logged with the row's text and changes nothing.
	virtual void OnInputFieldValidateInput(std::string_view input);
	/// Clamps newValue into the range and keeps it, without sending.
	virtual void SetCurrentCheatValue(float newValue);

	[[nodiscard]] float CurrentCheatValue() const { return m_CurrentCheatValue; }

protected:
	void UpdateInputFieldValue();
	/// Sends the current value.
	void TriggerCheatValue() const;

	Engine::Handle<Engine::Text> m_LeftValueText;
	Engine::Handle<Engine::Text> m_RightValueText;
	Engine::Handle<Engine::Transform> m_ButtonTriggerParent;
	Engine::Handle<Engine::InputField> m_CurrentValueField;
	Engine::Handle<Engine::Button> m_ButtonTrigger;
	bool m_NeedButtonToTriggerCheat = false;
	bool m_IsWholeNumbers = false;
	float m_CurrentCheatValue = 0.0f;
	float m_MinValue = 0.0f;
	float m_MaxValue = 0.0f;

private:
	friend class CheatMenuTemplates;
};
} // namespace Tarvo::Cheats
