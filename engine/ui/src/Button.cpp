/*
 * A click reaches the onClick listeners only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {
void Button::OnPointerClick(PointerEventData& /*eventData*/) {
	if (IsInteractable()) {
		onClick.Invoke();
	}
}
} // namespace Engine
