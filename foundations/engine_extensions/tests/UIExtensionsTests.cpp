/*
 * Checks the helpers for controls, dropdown texts, event triggers, graphics and toggle groups.
 * Each test adds the components it needs to one shared object, acts through a helper, then reads
 * the control and records which listeners ran. Those records matter as much as the values: setting
 * a value must stay silent, while choosing a dropdown text or a group element is announced.
 */
#include "foundations/engine_extensions/UIExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarvo::EngineExtensions {
namespace {
using Engine::SceneObject;

class UIExtensionsTest : public ::testing::Test {
protected:
	Engine::Testing::TestLoop m_Loop;
	SceneObject& m_Object = SceneObject::Create("Control");
	// Counts listener runs across the four controls, so one total shows both silence and notice.
	int m_Notified = 0;
};

TEST_F(UIExtensionsTest, SetValueChangesEachControlWithoutRunningItsListeners) {
	Engine::Slider& slider = m_Object.AddComponent<Engine::Slider>();
	Engine::Toggle& toggle = m_Object.AddComponent<Engine::Toggle>();
	Engine::InputField& field = m_Object.AddComponent<Engine::InputField>();
	Engine::Dropdown& dropdown = m_Object.AddComponent<Engine::Dropdown>();
	dropdown.options = {{"a"}, {"b"}, {"c"}};
	// The listeners are attached before the helper is used, so that any notice it lets through is
	// counted.
	slider.onValueChanged.AddListener([this](float) { ++m_Notified; });
	toggle.onValueChanged.AddListener([this](bool) { ++m_Notified; });
	field.onValueChanged.AddListener([this](const std::string&) { ++m_Notified; });
	dropdown.onValueChanged.AddListener([this](int) { ++m_Notified; });

	UIExtensions::SetValue(slider, 0.75f);
	UIExtensions::SetValue(toggle, false);
	UIExtensions::SetValue(field, "name");
	UIExtensions::SetValue(dropdown, 2);
	EXPECT_FLOAT_EQ(slider.value(), 0.75f);
	EXPECT_FALSE(toggle.isOn());
	EXPECT_EQ(field.text(), "name");
	EXPECT_EQ(dropdown.value(), 2);
	EXPECT_EQ(m_Notified, 0);
	// The listeners are back in place afterwards.
	slider.SetValue(0.5f);
	toggle.SetIsOn(true);
	field.SetText("other");
	dropdown.SetValue(0);
	// One notice from each control: every value set above differs from the one the helper left.
	EXPECT_EQ(m_Notified, 4);
}

// Both kinds of dropdown answer by the same rules.
template <typename Kind> class UIExtensionsDropdown : public UIExtensionsTest {};
using DropdownKinds = ::testing::Types<Engine::Dropdown, Engine::RichTextDropdown>;
TYPED_TEST_SUITE(UIExtensionsDropdown, DropdownKinds);

TYPED_TEST(UIExtensionsDropdown, TextsSelectTheFirstExactMatchOnlyAndThrowOutsideTheOptions) {
	// The base class depends on the template parameter, so the member needs this-> and the call
	// needs the template keyword.
	TypeParam& dropdown = this->m_Object.template AddComponent<TypeParam>();
	// With no options there is no text to return, so the call throws instead of giving an empty
	// string.
	EXPECT_THROW((void)UIExtensions::StringValue(dropdown), std::out_of_range);
	// The options include a duplicate, markup, and two texts that differ only by markup and case,
	// so a loose comparison would select the wrong one.
	dropdown.options = {{"Easy"}, {"<b>Hard</b>"}, {"hard"}, {"<b>Hard</b>"}};
	std::vector<int> selected;
	dropdown.onValueChanged.AddListener([&selected](const int index) { selected.push_back(index); });
	UIExtensions::SetStringValue(dropdown, "<b>Hard</b>");
	EXPECT_EQ(UIExtensions::StringValue(dropdown), "<b>Hard</b>");
	UIExtensions::SetStringValue(dropdown, "hard");
	UIExtensions::SetStringValue(dropdown, "Hard"); // the shown text, not the option's
	UIExtensions::SetStringValue(dropdown, "HARD");
	// The duplicate resolved to index 1, not 3, and "hard" to 2. The last two texts match no
	// option, so they changed nothing and sent no notice.
	EXPECT_EQ(selected, (std::vector<int>{1, 2}));
	// Index 2 is still selected but only one option remains, so reading the text throws.
	dropdown.options.resize(1);
	EXPECT_THROW((void)UIExtensions::StringValue(dropdown), std::out_of_range);
}

TEST_F(UIExtensionsTest, TriggerListenersAreAddedAndRemovedByKind) {
	Engine::EventTrigger& trigger = m_Object.AddComponent<Engine::EventTrigger>();
	std::vector<std::string> calls;
	const auto record = [&calls](const char* what) {
		// The returned listener keeps the label by value, because it runs after this call has
		// ended; the list is shared by reference and must outlive the trigger's calls.
		return [&calls, what](Engine::PointerEventData& data) {
			calls.push_back(std::string(what) + " " + std::to_string(data.pointerId));
		};
	};
	UIExtensions::AddListener(trigger, Engine::EventTriggerType::PointerClick, record("click one"));
	// Added between the two click listeners to show that they are kept by kind: one click runs
	// both, in the order added, and not this one.
	UIExtensions::AddListener(trigger, Engine::EventTriggerType::PointerDown, record("down"));
	UIExtensions::AddListener(trigger, Engine::EventTriggerType::PointerClick, record("click two"));
	Engine::PointerEventData data;
	data.pointerId = 3;
	trigger.OnPointerClick(data);
	trigger.OnPointerDown(data);
	EXPECT_EQ(calls, (std::vector<std::string>{"click one 3", "click two 3", "down 3"}));
	UIExtensions::RemoveAllListeners(trigger, Engine::EventTriggerType::PointerClick);
	calls.clear();
	trigger.OnPointerClick(data);
	trigger.OnPointerDown(data);
	EXPECT_EQ(calls, (std::vector<std::string>{"down 3"}));
}

TEST_F(UIExtensionsTest, GraphicsOfTheWholeSubtreeAreSwitchedInactiveOnesIncluded) {
	SceneObject& child = SceneObject::Create("Child");
	child.transform().SetParent(&m_Object.transform(), false);
	// Inactive before the switch, so a walk that visits only active objects would miss its image.
	child.SetActive(false);
	Engine::Image& own = m_Object.AddComponent<Engine::Image>();
	Engine::Image& hidden = child.AddComponent<Engine::Image>();
	UIExtensions::DisableAllGraphics(m_Object);
	EXPECT_FALSE(own.enabled());
	EXPECT_FALSE(hidden.enabled());
	UIExtensions::EnableAllGraphics(m_Object);
	EXPECT_TRUE(own.enabled());
	EXPECT_TRUE(hidden.enabled());
}

TEST_F(UIExtensionsTest, ActiveElementsOfAToggleGroupAreReadAndSetThroughTheToggles) {
	Engine::ToggleGroup& group = m_Object.AddComponent<Engine::ToggleGroup>();
	// Needed for the states with no toggle on, at the start and after the index outside the group.
	group.SetAllowSwitchOff(true);
	std::vector<Engine::Toggle*> toggles;
	std::vector<std::string> events;
	for (int i = 0; i < 3; ++i) {
		SceneObject& child = SceneObject::Create("T" + std::to_string(i));
		child.transform().SetParent(&m_Object.transform(), false);
		Engine::Toggle& toggle = child.AddComponent<Engine::Toggle>();
		// Switched off before it joins the group and gets its listener, so the event list starts
		// empty.
		toggle.SetIsOn(false);
		toggle.SetGroup(&group);
		toggle.onValueChanged.AddListener(
		    [&events, i](const bool on) { events.push_back("T" + std::to_string(i) + (on ? " on" : " off")); });
		toggles.push_back(&toggle);
	}
	// With no toggle on there is no element to refer to, so the call throws.
	EXPECT_THROW((void)UIExtensions::GetActiveElement(group), std::logic_error);
	UIExtensions::SetActiveElement(group, 2, true);
	EXPECT_EQ(&UIExtensions::GetActiveElement(group), toggles[2]);
	UIExtensions::SetActiveElement(group, 0, false);
	EXPECT_EQ(&UIExtensions::GetActiveElement(group), toggles[0]);
	// The group has three toggles, so index 5 matches none and the one that was on goes off. In
	// the list below, index 2 gave "T2 on", index 0 gave "T2 off" and "T0 on", and this call "T0
	// off".
	UIExtensions::SetActiveElement(group, 5, true);
	EXPECT_FALSE(group.AnyTogglesOn());
	// Turning one on turns the group's other off through the group, with its own notice.
	EXPECT_EQ(events, (std::vector<std::string>{"T2 on", "T2 off", "T0 on", "T0 off"}));
}
} // namespace
} // namespace Tarvo::EngineExtensions
