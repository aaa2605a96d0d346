#include "engine/ui/Toggle.h"

namespace Engine {
void Toggle::SetIsOn(const bool isOn) {
	if (m_IsOn == isOn) {
		return;
	}
	m_IsOn = isOn;
	onValueChanged.Invoke(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
	if (IsInteractable()) {
		SetIsOn(!m_IsOn);
	}
}
} // namespace Engine
