#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {
bool Button::IsInteractable() const {
	return m_Interactable && isActiveAndEnabled() && CanvasGroup::EffectAt(transform()).Interactable;
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
	if (IsInteractable()) {
		onClick.Invoke();
	}
}
}
