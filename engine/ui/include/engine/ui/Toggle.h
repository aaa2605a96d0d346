#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
/// An on/off switch: a click flips it while it is interactable.
class Toggle : public Selectable, public IPointerClickHandler {
public:
	/// Invoked with the new state after every change of isOn.
	UIEvent<bool> onValueChanged;

	[[nodiscard]] bool isOn() const { return m_IsOn; }
	/// Invokes onValueChanged at once when the state changes; setting the same state does nothing.
	void SetIsOn(bool isOn);

	void OnPointerClick(PointerEventData& eventData) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	bool m_IsOn = true;
};
} // namespace Engine
