/*
 * Checks the value rules of sliders, toggles, dropdowns and input fields on one shared object.
 * Listeners collect each report in a vector, so the tests compare both the final value and the
 * exact sequence of events. The toggle test goes through scripted taps and an EventSystem, while
 * the others call the setters directly.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGroup.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Engine::Testing {
namespace {
class UiControls : public UiFixture {
protected:
	SceneObject& m_Object = Element("Control", {}).sceneObject();
};

TEST_F(UiControls, ASliderClampsAndRoundsAndReportsOnlyRealChanges) {
	Slider& slider = m_Object.AddComponent<Slider>();
	slider.SetRange(0.0f, 10.0f);
	std::vector<float> reported;
	slider.onValueChanged.AddListener([&reported](const float value) { reported.push_back(value); });
	const struct Case {
		const char* Name;
		float Set;
		bool WholeNumbers;
		float Expected;
	} cases[] = {
	    {"inside the range", 2.5f, false, 2.5f},         {"the same value again", 2.5f, false, 2.5f},
	    {"above the maximum", 12.0f, false, 10.0f},      {"below the minimum", -3.0f, false, 0.0f},
	    {"rounded to a whole number", 3.6f, true, 4.0f}, {"not a number", std::nanf(""), true, 4.0f},
	};
	std::vector<float> expectedReports;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		const float before = slider.value();
		// Set before the value: at the rounding case the slider stands at 0, so this call changes
		// nothing and 3.6 gives the single report of 4.
		slider.SetWholeNumbers(c.WholeNumbers);
		slider.SetValue(c.Set);
		EXPECT_FLOAT_EQ(slider.value(), c.Expected);
		// A report is expected only when the value moves, so repeating 2.5 or passing NaN adds
		// none.
		if (c.Expected != before) {
			expectedReports.push_back(c.Expected);
		}
		EXPECT_EQ(reported, expectedReports);
	}
	// 4 of 0..10.
	EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.4f);
	// Swapped limits become 2..5, which leaves 4 alone; the next range, 6..8, pulls it up to 6.
	slider.SetRange(5.0f, 2.0f);
	EXPECT_FLOAT_EQ(slider.value(), 4.0f);
	slider.SetRange(6.0f, 8.0f);
	EXPECT_FLOAT_EQ(slider.value(), 6.0f);
}

TEST_F(UiControls, ATapFlipsAnInteractableToggleOnly) {
	ScriptedInput& script = Input::Device().AddSource(std::make_unique<ScriptedInput>());
	SceneObject::Create("EventSystem").AddComponent<EventSystem>();
	Toggle& toggle = m_Object.AddComponent<Toggle>();
	std::vector<bool> reported;
	toggle.onValueChanged.AddListener([&reported](const bool isOn) { reported.push_back(isOn); });
	const auto tap = [&script, this] {
		// Script frames are absolute, so each tap is placed right after the frames already run.
		const int frame = m_Loop.Frame() + 1;
		script.Press(frame, 0, {540, 960});
		script.Release(frame + 1, 0, {540, 960});
		m_Loop.Step(2);
	};
	tap();
	EXPECT_FALSE(toggle.isOn());
	tap();
	EXPECT_TRUE(toggle.isOn());
	toggle.SetInteractable(false);
	tap();
	toggle.SetInteractable(true);
	// The toggle's own flag is on again here, so this tap is stopped by the group alone.
	m_Object.AddComponent<UIGroup>().SetInteractable(false);
	tap();
	EXPECT_TRUE(toggle.isOn());
	// It is already on, so no third report may appear.
	toggle.SetIsOn(true);
	EXPECT_EQ(reported, (std::vector<bool>{false, true}));
}

TEST_F(UiControls, ADropdownKeepsItsIndexInsideTheOptionsAndAnInputFieldReportsNewText) {
	Dropdown& dropdown = m_Object.AddComponent<Dropdown>();
	dropdown.options = {{"low"}, {"mid"}, {"high"}};
	std::vector<int> indices;
	dropdown.onValueChanged.AddListener([&indices](const int index) { indices.push_back(index); });
	const LogCapture log;
	dropdown.SetValue(2);
	// Three options allow indexes 0 to 2. The two calls outside that range add a single report
	// between them, and the index ends at 0.
	dropdown.SetValue(7);
	dropdown.SetValue(-1);
	EXPECT_EQ(dropdown.value(), 0);
	EXPECT_EQ(indices, (std::vector<int>{2, 0}));

	InputField& field = m_Object.AddComponent<InputField>();
	std::vector<std::string> texts;
	field.onValueChanged.AddListener([&texts](const std::string& text) { texts.push_back(text); });
	field.SetText("Zoë");
	// Repeating the same text must stay silent, whereas clearing it counts as a change.
	field.SetText("Zoë");
	field.SetText("");
	EXPECT_EQ(texts, (std::vector<std::string>{"Zoë", ""}));
}
} // namespace
} // namespace Engine::Testing
