#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventTrigger.h"

namespace Tarvo::Widgets {
/// The pointer's press on its element as three events: Down on press, Up on a release over the element, Released on
/// every release. These four pointer events skip the trigger's own entries.
class ButtonEventTrigger : public Engine::EventTrigger {
public:
	Engine::Event<ButtonEventTrigger> Down;
	Engine::Event<ButtonEventTrigger> Up;
	Engine::Event<ButtonEventTrigger> Released;

	void OnPointerDown(Engine::PointerEventData& eventData) override;
	void OnPointerUp(Engine::PointerEventData& eventData) override;
	void OnPointerEnter(Engine::PointerEventData& eventData) override;
	void OnPointerExit(Engine::PointerEventData& eventData) override;
	/// Drops the subscribers of Down and Up; those of Released stay.
	void Clear();
	[[nodiscard]] bool IsOn() const { return m_On; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	bool m_On = false;
};
} // namespace Tarvo::Widgets
