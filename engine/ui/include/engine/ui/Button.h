#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
/// A pressable element: a click on it (press and release over it) invokes onClick while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
	UIEvent<> onClick;

	void OnPointerClick(PointerEventData& eventData) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};
} // namespace Engine
