#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
/// A pressable element: a click on it (press and release over it) invokes onClick while it is interactable, enabled
/// and no canvas group above takes interaction away.
class Button : public Behaviour, public IPointerClickHandler {
public:
	UIEvent<> onClick;

	[[nodiscard]] bool interactable() const { return m_Interactable; }
	void SetInteractable(const bool interactable) { m_Interactable = interactable; }
	/// Interactable itself, active and enabled, and allowed by every canvas group above.
	[[nodiscard]] bool IsInteractable() const;

	void OnPointerClick(PointerEventData& eventData) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	bool m_Interactable = true;
};
}
