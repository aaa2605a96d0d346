#pragma once

#include "engine/ui/EventTrigger.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Dropdown;
class SceneObject;
class InputField;
class RichTextDropdown;
class Slider;
class Toggle;
class ToggleGroup;
} // namespace Engine

namespace Tarvo::EngineExtensions {
/// Helpers on UI controls, event triggers and graphics.
class UIExtensions {
public:
	/// Sets the value through the control's own setter, so it updates as usual, without any of its change listeners
	/// running; effects beyond the control keep their own notifications.
	static void SetValue(Engine::Slider& slider, float value);
	static void SetValue(Engine::Toggle& toggle, bool value);
	static void SetValue(Engine::InputField& inputField, std::string_view value);
	static void SetValue(Engine::Dropdown& dropdown, int value);

	/// The text of the selected option; throws std::out_of_range when the selection lies outside the options.
	[[nodiscard]] static const std::string& StringValue(const Engine::Dropdown& dropdown);
	/// Selects the first option whose text equals value exactly, notifying listeners; no match changes nothing.
	static void SetStringValue(Engine::Dropdown& dropdown, std::string_view value);
	/// The rich-text dropdown's forms of the two above, with the same rules.
	[[nodiscard]] static const std::string& StringValue(const Engine::RichTextDropdown& dropdown);
	static void SetStringValue(Engine::RichTextDropdown& dropdown, std::string_view value);

	/// Appends an entry of that kind whose callback hands the event data to listener.
	static void AddListener(Engine::EventTrigger& trigger, Engine::EventTriggerType eventType,
	                        std::function<void(Engine::PointerEventData&)> listener);
	/// Removes every entry of that kind.
	static void RemoveAllListeners(Engine::EventTrigger& trigger, Engine::EventTriggerType eventType);

	/// The group's first toggle that is on; throws std::logic_error when none is.
	[[nodiscard]] static Engine::Toggle& GetActiveElement(const Engine::ToggleGroup& group);
	/// Over the active toggles on the group's object and below, in hierarchy order: turns the one at index on, and
	/// when exclusive every other one off, through the toggles' own setter so listeners are told. An index past the
	/// toggles turns none on.
	static void SetActiveElement(const Engine::ToggleGroup& group, int index, bool exclusive);

	/// Sets the enabled flag of every graphic on o and its descendants, inactive ones included.
	static void SetAllGraphicsEnabled(const Engine::SceneObject& o, bool enabled);
	static void EnableAllGraphics(const Engine::SceneObject& o) { SetAllGraphicsEnabled(o, true); }
	static void DisableAllGraphics(const Engine::SceneObject& o) { SetAllGraphicsEnabled(o, false); }
};
} // namespace Tarvo::EngineExtensions
