/*
 * Turns pointer callbacks into events. A release raises Up only while the pointer is over the
 * object, then Released either way, so a press dragged off ends with Released alone.
 */
#include "toolkit/widgets/ButtonEventTrigger.h"

namespace Tarvo::Widgets {
void ButtonEventTrigger::OnPointerDown(Engine::PointerEventData&) {
	Down.Raise();
}

void ButtonEventTrigger::OnPointerUp(Engine::PointerEventData&) {
	if (m_On) {
		Up.Raise();
	}
	Released.Raise();
}

void ButtonEventTrigger::OnPointerEnter(Engine::PointerEventData&) {
	m_On = true;
}

void ButtonEventTrigger::OnPointerExit(Engine::PointerEventData&) {
	m_On = false;
}

void ButtonEventTrigger::Clear() {
	Down.Clear();
	Up.Clear();
}
} // namespace Tarvo::Widgets
