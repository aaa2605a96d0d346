/*
 * Keeps one number within a range and holds the text field and the cheat call in step with it.
 * Typed text is parsed, clamped by SetCurrentCheatValue, written back to the field and then sent.
 * A derived row sets its range and value before it calls Initialization, which wires the controls
 * and shows that value.
 */
#include "devtools/cheat_menu/CheatMenuAdvanced.h"

#include "NumberText.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundations/core/Debug.h"
#include "foundations/engine_extensions/UIExtensions.h"
#include "foundations/extensions/StringExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

namespace Tarvo::Cheats {
namespace {
// Truncated toward zero and held inside the 32-bit range; float 2147483647 is 2^31, one past the top.
std::int32_t WholeNumber(const float value) {
	constexpr double LOWEST = std::numeric_limits<std::int32_t>::min();
	constexpr double HIGHEST = std::numeric_limits<std::int32_t>::max();
	// The clamp runs in double, which holds both limits exactly: 2.9 gives 2, -2.9 gives -2 and
	// 3e9 gives 2147483647.
	return static_cast<std::int32_t>(std::clamp(std::trunc(static_cast<double>(value)), LOWEST, HIGHEST));
}
} // namespace

void CheatMenuAdvanced::Initialization() {
	// A row may have no trigger parent, as when a slider has dropped its own; then no button is
	// wired.
	if (Engine::Transform* triggerParent = m_ButtonTriggerParent.Get()) {
		m_ButtonTrigger = triggerParent->sceneObject().GetComponentInChildren<Engine::Button>();
	}
	if (Engine::Button* trigger = m_ButtonTrigger.Get()) {
		trigger->onClick.AddListener([this] { TriggerCheatValue(); });
	}
	if (Engine::InputField* field = m_CurrentValueField.Get()) {
		// The field may outlive the row for a frame of destruction: the handle checks.
		const Engine::Handle<CheatMenuAdvanced> self(this);
		field->onEndEdit.AddListener([self](const std::string& text) {
			if (CheatMenuAdvanced* row = self.Get()) {
				row->OnInputFieldValidateInput(text);
			}
		});
	}
	UpdateInputFieldValue();
}

void CheatMenuAdvanced::SetIsWholeNumbers(const bool isWholeNbrs) {
	m_IsWholeNumbers = isWholeNbrs;
	if (Engine::InputField* field = m_CurrentValueField.Get()) {
		field->SetContentType(isWholeNbrs ? Engine::InputField::ContentType::IntegerNumber
		                                  : Engine::InputField::ContentType::DecimalNumber);
	}
}

void CheatMenuAdvanced::OnInputFieldValidateInput(const std::string_view input) {
	float value = 0.0f;
	try {
		value = StringExtensions::ToFloat(input);
	} catch (const std::exception& exception) {
		Debug::LogErrorCat("[CheatMenu] \"", input, "\" is not a value for the cheat \"", CheatName(),
		                   "\": ", exception.what());
		// Leaves before the value changes or the cheat is called.
		return;
	}
	SetCurrentCheatValue(value);
	// The field is rewritten because the clamp may have changed the number: 150 typed into a range
	// of 0 to 100 shows as 100.
	UpdateInputFieldValue();
	TriggerCheatValue();
}

void CheatMenuAdvanced::SetCurrentCheatValue(const float newValue) {
	// A value that is no number would stay no number through the clamp; the minimum stands in for it.
	m_CurrentCheatValue = std::isnan(newValue) ? m_MinValue : std::clamp(newValue, m_MinValue, m_MaxValue);
}

void CheatMenuAdvanced::UpdateInputFieldValue() {
	if (Engine::InputField* field = m_CurrentValueField.Get()) {
		EngineExtensions::UIExtensions::SetValue(*field, FieldValueText(m_CurrentCheatValue));
	}
}

void CheatMenuAdvanced::TriggerCheatValue() const {
	// The flag picks the argument's type: 2.7 is sent as the integer 2 to a whole-number cheat and
	// as a float otherwise.
	if (m_IsWholeNumbers) {
		TriggerCheat({WholeNumber(m_CurrentCheatValue)});
	} else {
		TriggerCheat({m_CurrentCheatValue});
	}
}
} // namespace Tarvo::Cheats
