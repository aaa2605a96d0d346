/*
 * Sets control values without telling their listeners, reads and selects dropdown options by text,
 * manages event trigger entries, and switches toggles and graphics. The SetValue overloads share
 * SetSilently, which swaps the control's event for an empty one during the change. SetStringValue
 * and SetActiveElement use the controls' own setters with the listeners still in place.
 */
#include "foundations/engine_extensions/UIExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace Tarvo::EngineExtensions {
namespace {
// The listener-less stand-ins put in a control's place while it is set silently. Made once and never changed, so a
// silent set allocates nothing: copying an empty list takes no memory.
const Engine::UIEvent<float> emptySliderEvent;
const Engine::UIEvent<bool> emptyToggleEvent;
const Engine::UIEvent<const std::string&> emptyInputFieldEvent;
const Engine::UIEvent<int> emptyDropdownEvent;

// The change itself comes in as a callable, so one body serves controls whose setters have
// different names. empty must have the same event type as the control.
template <typename Event, typename Set> void SetSilently(Event& event, const Event& empty, const Set& set) {
	// Moving hands the listener list over without copying it. The empty event is then assigned
	// explicitly, because a moved-from object need not be empty.
	Event kept = std::move(event);
	event = empty;
	set();
	event = std::move(kept);
}
} // namespace

void UIExtensions::SetValue(Engine::Slider& slider, const float value) {
	SetSilently(slider.onValueChanged, emptySliderEvent, [&] { slider.SetValue(value); });
}

void UIExtensions::SetValue(Engine::Toggle& toggle, const bool value) {
	SetSilently(toggle.onValueChanged, emptyToggleEvent, [&] { toggle.SetIsOn(value); });
}

void UIExtensions::SetValue(Engine::InputField& inputField, const std::string_view value) {
	SetSilently(inputField.onValueChanged, emptyInputFieldEvent, [&] { inputField.SetText(value); });
}

void UIExtensions::SetValue(Engine::Dropdown& dropdown, const int value) {
	SetSilently(dropdown.onValueChanged, emptyDropdownEvent, [&] { dropdown.SetValue(value); });
}

const std::string& UIExtensions::StringValue(const Engine::Dropdown& dropdown) {
	const int index = dropdown.value();
	// The value can lie outside the options, for example 0 when the list is empty.
	if (index < 0 || index >= static_cast<int>(dropdown.options.size())) {
		throw std::out_of_range("index");
	}
	// The reference points into the dropdown's options, so it lasts no longer than that entry
	// does.
	return dropdown.options[static_cast<std::size_t>(index)].text;
}

void UIExtensions::SetStringValue(Engine::Dropdown& dropdown, const std::string_view value) {
	for (std::size_t i = 0; i < dropdown.options.size(); ++i) {
		// The text must match exactly, and the first of several equal options wins. If none
		// matches, the dropdown keeps its value and no error is raised.
		if (dropdown.options[i].text == value) {
			dropdown.SetValue(static_cast<int>(i));
			return;
		}
	}
}

const std::string& UIExtensions::StringValue(const Engine::RichTextDropdown& dropdown) {
	// The cast selects the Dropdown overload; without it this function would call itself forever.
	return StringValue(static_cast<const Engine::Dropdown&>(dropdown));
}

void UIExtensions::SetStringValue(Engine::RichTextDropdown& dropdown, const std::string_view value) {
	SetStringValue(static_cast<Engine::Dropdown&>(dropdown), value);
}

void UIExtensions::AddListener(Engine::EventTrigger& trigger, const Engine::EventTriggerType eventType,
                               std::function<void(Engine::PointerEventData&)> listener) {
	// Adds a new entry on each call, even if the trigger already has one for this type, which is
	// why RemoveAllListeners goes through the whole list.
	Engine::EventTrigger::Entry entry;
	entry.eventID = eventType;
	entry.callback.AddListener(std::move(listener));
	trigger.triggers.push_back(std::move(entry));
}

void UIExtensions::RemoveAllListeners(Engine::EventTrigger& trigger, const Engine::EventTriggerType eventType) {
	// Counts down with an unsigned index: a size of 3 visits 2, 1 and 0, and a size of 0 visits
	// nothing. Erasing from the back leaves the indices still to come valid.
	for (std::size_t i = trigger.triggers.size(); i-- > 0;) {
		if (trigger.triggers[i].eventID == eventType) {
			trigger.triggers.erase(trigger.triggers.begin() + static_cast<std::ptrdiff_t>(i));
		}
	}
}

Engine::Toggle& UIExtensions::GetActiveElement(const Engine::ToggleGroup& group) {
	const std::vector<Engine::Toggle*> on = group.ActiveToggles();
	// Calling front on an empty vector is undefined, so a group with nothing switched on throws
	// instead.
	if (on.empty()) {
		throw std::logic_error("Sequence contains no elements");
	}
	return *on.front();
}

void UIExtensions::SetActiveElement(const Engine::ToggleGroup& group, const int index, const bool exclusive) {
	const std::vector<Engine::Toggle*> toggles = group.GetComponentsInChildren<Engine::Toggle>();
	for (std::size_t i = 0; i < toggles.size(); ++i) {
		Engine::Toggle& toggle = *toggles[i];
		// An index outside the list matches no toggle; with exclusive set, that switches off those
		// that are on.
		if (static_cast<int>(i) == index) {
			// Toggles already in the wanted state are not set again.
			if (!toggle.isOn()) {
				toggle.SetIsOn(true);
			}
		} else if (exclusive && toggle.isOn()) {
			// This runs in list order, so toggles before the chosen one go off before it goes on,
			// and those behind it go off afterwards.
			toggle.SetIsOn(false);
		}
	}
}

void UIExtensions::SetAllGraphicsEnabled(const Engine::SceneObject& o, const bool enabled) {
	for (Engine::Graphic* graphic : o.GetComponentsInChildren<Engine::Graphic>(true)) {
		graphic->SetEnabled(enabled);
	}
}
} // namespace Tarvo::EngineExtensions
