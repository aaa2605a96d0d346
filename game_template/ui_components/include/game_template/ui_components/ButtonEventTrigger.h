#pragma once

#include "engine/ui/EventTrigger.h"
#include "engine/ui/UIEvent.h"

#include <memory>

namespace Quennel::UI::WidgetsButton {
/// Pointer events of an interface element as down, up (released over the element) and released (always).
class ButtonEventTrigger : public Engine::EventTrigger {
public:
	Engine::UIEvent<> down;
	Engine::UIEvent<> up;
	Engine::UIEvent<> released;
	/// The pointer is over the element.
	bool on = false;

	/// Removes every listener of down and up; released keeps its own.
	void Clear();

	void OnPointerDown(Engine::PointerEventData& eventData) override;
	void OnPointerUp(Engine::PointerEventData& eventData) override;
	void OnPointerEnter(Engine::PointerEventData& eventData) override;
	void OnPointerExit(Engine::PointerEventData& eventData) override;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Quennel::UI::WidgetsButton
