#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace Engine {
class Toggle;

/// Keeps at most one of its toggles on: a toggle turned on turns the others off. Unless switching off is allowed,
/// the one that is on stays on when clicked or set off, and a group with toggles but none on turns its first on.
class ToggleGroup : public Behaviour {
public:
	[[nodiscard]] bool allowSwitchOff() const { return m_AllowSwitchOff; }
	/// Switching it off again turns the first toggle on when none is.
	void SetAllowSwitchOff(bool allow);
	/// Whether any toggle of the group is on.
	[[nodiscard]] bool AnyTogglesOn() const;
	/// The toggles of the group that are on, in the order they joined.
	[[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
	/// Turns every toggle off, even where switching off is not allowed; each one notifies its listeners.
	void SetAllTogglesOff();

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override { EnsureValidState(); }

private:
	friend class Toggle;

	void RegisterToggle(Toggle& toggle);
	void UnregisterToggle(Toggle& toggle);
	/// Turns every toggle but on off.
	void NotifyToggleOn(const Toggle& on);
	void EnsureValidState();
	[[nodiscard]] std::vector<Toggle*> LiveToggles() const;

	bool m_AllowSwitchOff = false;
	std::vector<Handle<Toggle>> m_Toggles;
};
} // namespace Engine
