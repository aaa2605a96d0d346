/*
 * Turns an element's pointer callbacks into events without arguments, running the base class
 * handler first in each. Enter and exit keep the on flag, which OnPointerUp reads to tell a
 * release over the element from one elsewhere.
 */
#include "game_template/ui_components/ButtonEventTrigger.h"

namespace Quennel::UI::WidgetsButton {
void ButtonEventTrigger::Clear() {
	down.RemoveAllListeners();
	up.RemoveAllListeners();
}

void ButtonEventTrigger::OnPointerDown(Engine::PointerEventData& eventData) {
	EventTrigger::OnPointerDown(eventData);
	down.Invoke();
}

void ButtonEventTrigger::OnPointerUp(Engine::PointerEventData& eventData) {
	EventTrigger::OnPointerUp(eventData);
	if (on) {
		up.Invoke();
	}
	released.Invoke();
}

void ButtonEventTrigger::OnPointerEnter(Engine::PointerEventData& eventData) {
	EventTrigger::OnPointerEnter(eventData);
	on = true;
}

void ButtonEventTrigger::OnPointerExit(Engine::PointerEventData& eventData) {
	EventTrigger::OnPointerExit(eventData);
	on = false;
}
} // namespace Quennel::UI::WidgetsButton
