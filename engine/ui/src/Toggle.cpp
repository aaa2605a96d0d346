/*
 * Keeps an on/off state, shows it by enabling a graphic and reports changes. Clicks and SetIsOn go
 * through Set, which lets an active group override the request before the graphic and listeners
 * follow.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {
void Toggle::SetIsOn(const bool isOn) {
	Set(isOn, true);
}

void Toggle::Set(const bool isOn, const bool notify) {
	const bool before = m_IsOn;
	m_IsOn = isOn;
	ToggleGroup* owner = m_Group.Get();
	if (notify && owner != nullptr && owner->isActiveAndEnabled() && isActiveAndEnabled()) {
		// The new state is already stored, so AnyTogglesOn counts it. Turning off the last one on
		// in a strict group puts it back on, and as before was also true, no event is raised.
		if (m_IsOn || (!owner->AnyTogglesOn() && !owner->allowSwitchOff())) {
			m_IsOn = true;
			owner->NotifyToggleOn(*this);
		}
	}
	UpdateGraphic();
	if (notify && m_IsOn != before) {
		onValueChanged.Invoke(m_IsOn);
	}
}

ToggleGroup* Toggle::group() const {
	return m_Group.Get();
}

Graphic* Toggle::graphic() const {
	return m_Graphic.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
	if (ToggleGroup* old = m_Group.Get()) {
		old->UnregisterToggle(*this);
	}
	m_Group = group;
	if (group != nullptr) {
		group->RegisterToggle(*this);
	}
}

void Toggle::SetGraphic(Graphic* graphic) {
	m_Graphic = graphic;
	UpdateGraphic();
}

void Toggle::UpdateGraphic() const {
	if (Graphic* shown = m_Graphic.Get()) {
		shown->SetEnabled(m_IsOn);
	}
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
	if (IsInteractable()) {
		SetIsOn(!m_IsOn);
	}
}

void Toggle::OnDestroy() {
	if (ToggleGroup* owner = m_Group.Get()) {
		owner->UnregisterToggle(*this);
	}
}
} // namespace Engine
