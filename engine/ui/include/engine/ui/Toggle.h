#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Graphic;
class ToggleGroup;

/// An on/off switch: a click flips it while it is interactable. In a group, it follows the group's rule.
class Toggle : public Selectable, public IPointerClickHandler {
public:
	/// Invoked with the new state after every change of isOn.
	UIEvent<bool> onValueChanged;

	[[nodiscard]] bool isOn() const { return m_IsOn; }
	/// Invokes onValueChanged at once when the state changes; setting the same state does nothing. Turning on turns
	/// the rest of its group off first; turning off the group's only toggle that is on keeps it on unless the group
	/// allows switching off.
	void SetIsOn(bool isOn);
	/// The group it belongs to, or null; joining turns it off when the group already has one on.
	[[nodiscard]] ToggleGroup* group() const;
	void SetGroup(ToggleGroup* group);
	/// Shown while on, hidden while off.
	[[nodiscard]] Graphic* graphic() const;
	void SetGraphic(Graphic* graphic);

	void OnPointerClick(PointerEventData& eventData) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnDestroy() override;

private:
	friend class ToggleGroup;

	/// Sets the state; notify false leaves listeners and the group out (the group's own bookkeeping).
	void Set(bool isOn, bool notify);
	void UpdateGraphic() const;

	bool m_IsOn = true;
	Handle<ToggleGroup> m_Group;
	Handle<Graphic> m_Graphic;
};
} // namespace Engine
