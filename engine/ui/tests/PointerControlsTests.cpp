#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <memory>
#include <vector>

namespace Engine::Testing {
namespace {
// Screen pixels and canvas units agree: a 1080x1920 screen under an overlay canvas of scale 1.
class UiPointerControls : public UiFixture {
protected:
	UiPointerControls() { SceneObject::Create("EventSystem").AddComponent<EventSystem>(); }

	/// Presses at the first point, moves through the others in following frames, and releases at the last.
	void Drag(const std::vector<Vector2>& points) {
		int frame = m_Loop.Frame();
		for (const Vector2& point : points) {
			++frame;
			if (&point == &points.front()) {
				m_Script.Press(frame, 0, point);
			} else {
				m_Script.Move(frame, 0, point);
			}
		}
		m_Script.Release(frame + 1, 0, points.back());
		m_Loop.Step(static_cast<int>(points.size()) + 1);
	}
	void Tap(const Vector2& point) { Drag({point}); }

	ScriptedInput& m_Script = Input::Device().AddSource(std::make_unique<ScriptedInput>());
};

TEST_F(UiPointerControls, DraggingASliderEndToEndFollowsThePointerAndReportsEachChange) {
	// A 400x40 track from x 340 to 740 at the screen's middle; the handle is 20 wide.
	RectTransform& track = Element("Slider", {.Size = {400, 40}, .Position = {0, 0}});
	RectTransform& area = Element("Handle Slide Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}}, &track);
	RectTransform& handle = Element("Handle", {.Size = {20, 0}}, &area);
	RectTransform& fill = Element("Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}}, &track);
	const struct Case {
		const char* Name;
		bool WholeNumbers;
		float Start;
		std::vector<float> Xs;
		std::vector<float> Reported;
	} cases[] = {
	    // A press on the track jumps there; past either end the value stays at the end.
	    {"fractions", false, 0.0f, {440, 540, 740, 800, 340, 300}, {2.5f, 5.0f, 10.0f, 0.0f}},
	    {"whole numbers", true, 0.0f, {350, 392, 600, 740, 741}, {1.0f, 7.0f, 10.0f}},
	    // Taken 5 px right of its centre at 5, the handle keeps that grip: 645 is 7.5, not 7.625.
	    {"taken by the handle", false, 5.0f, {545, 645}, {7.5f}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Slider& slider = track.sceneObject().AddComponent<Slider>();
		slider.SetRange(0.0f, 10.0f);
		slider.SetWholeNumbers(c.WholeNumbers);
		slider.SetFillRect(&fill);
		slider.SetHandleRect(&handle);
		slider.SetValue(c.Start);
		std::vector<float> reported;
		slider.onValueChanged.AddListener([&reported](const float value) { reported.push_back(value); });
		std::vector<Vector2> points;
		for (const float x : c.Xs) {
			points.push_back({x, 960});
		}
		Drag(points);
		EXPECT_EQ(reported, c.Reported);
		// The handle and the fill's edge stand at the value.
		const float edge = 340.0f + 400.0f * slider.normalizedValue();
		ExpectPoint(handle.GetWorldCorners()[0], edge - 10.0f, 940.0f);
		ExpectPoint(fill.GetWorldCorners()[2], edge, 980.0f);
		Object::DestroyImmediate(&slider);
	}
}

TEST_F(UiPointerControls, AToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
	SceneObject& panel = Element("Panel", {.Size = {600, 200}}).sceneObject();
	ToggleGroup& group = panel.AddComponent<ToggleGroup>();
	std::vector<std::string> events;
	std::vector<Toggle*> toggles;
	for (int i = 0; i < 3; ++i) {
		// Side by side at x 340, 540 and 740.
		RectTransform& rect =
		    Element("T" + std::to_string(i), {.Position = {-200.0f + 200.0f * i, 0}}, &panel.transform());
		Toggle& toggle = rect.sceneObject().AddComponent<Toggle>();
		toggle.SetGroup(&group);
		toggle.onValueChanged.AddListener(
		    [&events, i](const bool on) { events.push_back("T" + std::to_string(i) + (on ? " on" : " off")); });
		toggles.push_back(&toggle);
	}
	// Toggles start on; only the first one keeps that on joining.
	EXPECT_TRUE(toggles[0]->isOn());
	EXPECT_FALSE(toggles[1]->isOn());
	EXPECT_FALSE(toggles[2]->isOn());
	Tap({740, 960});
	Tap({740, 960});
	Tap({540, 960});
	EXPECT_EQ(events, (std::vector<std::string>{"T0 off", "T2 on", "T2 off", "T1 on"}));
	EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
	events.clear();
	group.SetAllowSwitchOff(true);
	Tap({540, 960});
	EXPECT_EQ(events, (std::vector<std::string>{"T1 off"}));
	EXPECT_FALSE(group.AnyTogglesOn());
	// Not allowed any more with none on: the first one is turned on.
	group.SetAllowSwitchOff(false);
	EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
}
TEST_F(UiPointerControls, ADropdownOpensChoosesAndClosesByPointer) {
	// 400x60 at the middle: y 930 to 990; its three items hang below it, 60 each, centred at y 900, 840 and 780.
	RectTransform& rect = Element("Quality", {.Size = {400, 60}});
	Dropdown& dropdown = rect.sceneObject().AddComponent<Dropdown>();
	dropdown.options = {{"low"}, {"<b>mid</b>"}, {"high"}};
	Text& caption = Element("Caption", {.Size = {400, 60}}, &rect).sceneObject().AddComponent<Text>();
	dropdown.SetCaptionText(&caption);
	std::vector<int> chosen;
	dropdown.onValueChanged.AddListener([&chosen](const int index) { chosen.push_back(index); });
	const auto canvases = [] { return Object::FindAllOfType<Canvas>().size(); };

	Tap({540, 960});
	ASSERT_TRUE(dropdown.IsExpanded());
	// The list is a canvas of its own in front of every other one.
	const std::vector<Graphic*> hits = EventSystem::RaycastAll({540, 840});
	ASSERT_FALSE(hits.empty());
	EXPECT_EQ(hits.front()->name(), "Item");
	Tap({540, 840});
	EXPECT_FALSE(dropdown.IsExpanded());
	EXPECT_EQ(canvases(), 1u);
	EXPECT_EQ(caption.text(), "<b>mid</b>");
	EXPECT_FALSE(caption.richText());

	Tap({540, 960});
	Tap({100, 100}); // anywhere else
	EXPECT_FALSE(dropdown.IsExpanded());
	EXPECT_EQ(canvases(), 1u);
	Tap({540, 960});
	dropdown.options.push_back({"ultra"});
	m_Loop.Step();
	EXPECT_FALSE(dropdown.IsExpanded());
	EXPECT_EQ(chosen, (std::vector<int>{1}));

	LogCapture log;
	dropdown.SetValue(7);
	EXPECT_EQ(dropdown.value(), 3);
	EXPECT_EQ(log.Count(LogType::Warning, "[Dropdown] Index 7 is outside the 4 options of Quality, using 3"), 1);
	EXPECT_EQ(caption.text(), "ultra");
}
} // namespace
} // namespace Engine::Testing
