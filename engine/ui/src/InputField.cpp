#include "engine/ui/InputField.h"

namespace Engine {
void InputField::SetText(const std::string_view text) {
	if (m_Text == text) {
		return;
	}
	m_Text = text;
	onValueChanged.Invoke(m_Text);
}
} // namespace Engine
