/*
 * Keeps at most one of its toggles on and, unless switching off is allowed, one on at all times
 * while the group is active. Toggle::Set calls NotifyToggleOn to turn the others off, while
 * registration and rule changes go through EnsureValidState. Members are held by handle, and
 * LiveToggles drops those already destroyed.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {
std::vector<Toggle*> ToggleGroup::LiveToggles() const {
	std::vector<Toggle*> toggles;
	for (const Handle<Toggle>& handle : m_Toggles) {
		if (Toggle* toggle = handle.Get()) {
			toggles.push_back(toggle);
		}
	}
	return toggles;
}

void ToggleGroup::SetAllowSwitchOff(const bool allow) {
	m_AllowSwitchOff = allow;
	EnsureValidState();
}

bool ToggleGroup::AnyTogglesOn() const {
	const std::vector<Toggle*> toggles = LiveToggles();
	return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* toggle) { return toggle->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
	std::vector<Toggle*> on = LiveToggles();
	std::erase_if(on, [](const Toggle* toggle) { return !toggle->isOn(); });
	return on;
}

void ToggleGroup::SetAllTogglesOff() {
	const bool allowed = m_AllowSwitchOff;
	// Without this, Toggle::Set would turn the last toggle straight back on. The old rule returns
	// afterwards without a check, so the group stays all off.
	m_AllowSwitchOff = true;
	for (const Handle<Toggle>& handle : std::vector<Handle<Toggle>>(m_Toggles)) {
		if (Toggle* toggle = handle.Get()) {
			toggle->SetIsOn(false);
		}
	}
	m_AllowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
	const Handle<Toggle> handle(&toggle);
	if (std::find(m_Toggles.begin(), m_Toggles.end(), handle) != m_Toggles.end()) {
		return;
	}
	// A toggle joining a group that already has one on gives way, quietly: nothing was chosen.
	if (toggle.isOn() && AnyTogglesOn()) {
		toggle.Set(false, false);
	}
	// Added only after the check above, so AnyTogglesOn speaks of the earlier members alone.
	m_Toggles.push_back(handle);
	EnsureValidState();
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
	const Handle<Toggle> handle(&toggle);
	std::erase(m_Toggles, handle);
}

void ToggleGroup::NotifyToggleOn(const Toggle& on) {
	// Handles: a listener of a toggle turned off may destroy any of the others.
	for (const Handle<Toggle>& handle : std::vector<Handle<Toggle>>(m_Toggles)) {
		Toggle* toggle = handle.Get();
		if (toggle != nullptr && toggle != &on && toggle->isOn()) {
			// The quiet form skips the group logic in Toggle::Set, so the event is raised by hand
			// on the next line.
			toggle->Set(false, false);
			toggle->onValueChanged.Invoke(false);
		}
	}
}

void ToggleGroup::EnsureValidState() {
	if (!isActiveAndEnabled()) {
		return;
	}
	const std::vector<Toggle*> toggles = LiveToggles();
	if (!m_AllowSwitchOff && !toggles.empty() && !AnyTogglesOn()) {
		toggles.front()->SetIsOn(true);
		return;
	}
	const std::vector<Toggle*> on = ActiveToggles();
	// The first one on, in registration order, wins.
	for (std::size_t i = 1; i < on.size(); ++i) {
		on[i]->SetIsOn(false);
	}
}
} // namespace Engine
