/*
 * Drives small widgets by calling their pointer handlers, scripting a key or stepping the loop,
 * and then reads what they changed. Objects are laid out by Rect where a test needs a rectangle,
 * and the perspective button is filled in while its root is inactive because it takes up its parts
 * when it wakes.
 */
#include "toolkit/widgets/AndroidBackButton.h"
#include "toolkit/widgets/ButtonEventTrigger.h"
#include "toolkit/widgets/PerspectiveButton.h"
#include "toolkit/widgets/ScreenshotRegion.h"
#include "toolkit/widgets/VersionText.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tarvo::Widgets {
namespace {
using Engine::SceneObject;

// Passing false to SetParent keeps the local values, so the new rectangle is placed relative to
// its parent.
Engine::RectTransform& Rect(const char* name, Engine::Transform* parent = nullptr) {
	SceneObject& object = SceneObject::Create(name);
	Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
	if (parent != nullptr) {
		rect.SetParent(parent, false);
	}
	return rect;
}

// The first release comes with the pointer over the element and adds "UR" after its "D"; the
// second comes after an exit and adds only "R", which makes "DURDR". After Clear the same full
// press adds just one "R", so the Down and Up listeners are gone and the Released one stays.
TEST(ButtonTrigger, ReleasesAlwaysAndRaisesUpOnlyOverTheElementAndClearKeepsReleased) {
	Engine::Testing::TestLoop loop;
	ButtonEventTrigger& trigger = SceneObject::Create("Button").AddComponent<ButtonEventTrigger>();
	std::string seen;
	const Engine::Subscription down = trigger.Down.Subscribe([&seen] { seen += "D"; });
	const Engine::Subscription up = trigger.Up.Subscribe([&seen] { seen += "U"; });
	const Engine::Subscription released = trigger.Released.Subscribe([&seen] { seen += "R"; });
	Engine::PointerEventData pointer;
	trigger.OnPointerEnter(pointer);
	trigger.OnPointerDown(pointer);
	trigger.OnPointerUp(pointer);
	trigger.OnPointerDown(pointer);
	trigger.OnPointerExit(pointer);
	trigger.OnPointerUp(pointer);
	EXPECT_EQ(seen, "DURDR");
	trigger.Clear();
	trigger.OnPointerEnter(pointer);
	trigger.OnPointerDown(pointer);
	trigger.OnPointerUp(pointer);
	EXPECT_EQ(seen, "DURDRR");
}

class PerspectiveButtonTest : public ::testing::Test {
protected:
	PerspectiveButtonTest() {
		m_Loop.Step();
		m_Root.sceneObject().SetActive(false);
		m_Body.SetLocalPosition({0.0f, 10.0f, 0.0f});
		m_Label.SetLocalPosition({5.0f, 12.0f, 0.0f});
		m_Outline.SetSizeDelta({100.0f, 40.0f});
		m_Shadow.SetEffectDistance({0.0f, -8.0f});
	}
	// Fills in the fields before the root is activated, then steps once so that the button has
	// started when the test goes on.
	PerspectiveButton& Make(const bool withShadow = true) {
		PerspectiveButton& button = m_Root.sceneObject().AddComponent<PerspectiveButton>();
		button.m_Body = &m_Body;
		button.m_Background = &m_Background;
		button.m_Shadow = withShadow ? &m_Shadow : nullptr;
		button.m_Outline = &m_Outline;
		button.m_Elements = {&m_Label};
		m_Root.sceneObject().SetActive(true);
		m_Loop.Step();
		return button;
	}

	// Members are built in this order, so the loop comes first and each parent stands before its
	// children and components.
	Engine::Testing::TestLoop m_Loop;
	Engine::RectTransform& m_Root = Rect("Button");
	Engine::RectTransform& m_Body = Rect("Body", &m_Root);
	Engine::RectTransform& m_Label = Rect("Label", &m_Body);
	Engine::RectTransform& m_Outline = Rect("Outline", &m_Root);
	Engine::Image& m_Background = m_Body.sceneObject().AddComponent<Engine::Image>();
	Engine::Shadow& m_Shadow = m_Body.sceneObject().AddComponent<Engine::Shadow>();
};

// The shadow's y distance of -8 gives a depth of 8: the body goes from 10 to 2, the label from 12
// to 4 and the outline's height from 40 to 32. The release must restore the exact starting values.
TEST_F(PerspectiveButtonTest, APressSinksTheBodyByTheShadowsDepthAndAReleaseRaisesIt) {
	Make();
	// The test adds no trigger, so the button must have put one on its own object by now.
	ButtonEventTrigger& trigger = *m_Root.sceneObject().GetComponent<ButtonEventTrigger>();
	Engine::PointerEventData pointer;
	trigger.OnPointerDown(pointer);
	EXPECT_EQ(m_Body.localPosition(), Engine::Vector3(0.0f, 2.0f, 0.0f));
	EXPECT_EQ(m_Label.localPosition(), Engine::Vector3(5.0f, 4.0f, 0.0f));
	EXPECT_EQ(m_Outline.sizeDelta().y, 32.0f);
	EXPECT_FALSE(m_Shadow.enabled());
	trigger.OnPointerUp(pointer);
	EXPECT_EQ(m_Body.localPosition(), Engine::Vector3(0.0f, 10.0f, 0.0f));
	EXPECT_EQ(m_Label.localPosition(), Engine::Vector3(5.0f, 12.0f, 0.0f));
	EXPECT_EQ(m_Outline.sizeDelta().y, 40.0f);
	EXPECT_TRUE(m_Shadow.enabled());
}

TEST_F(PerspectiveButtonTest, WithoutItsShadowItRemovesItself) {
	// The returned reference is dropped because the button is about to be destroyed.
	Make(false);
	m_Loop.Step();
	EXPECT_EQ(m_Root.sceneObject().GetComponent<PerspectiveButton>(), nullptr);
}

TEST(BackButton, TheBackKeyClicksOnlyWhileTheButtonsCanvasShowsAndItIsInteractable) {
	const struct Case {
		const char* Name;
		bool CanvasEnabled;
		bool Interactable;
		int Clicks;
	} cases[] = {
	    {"showing", true, true, 1},
	    {"canvas off", false, true, 0},
	    {"not interactable", true, false, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::TestLoop loop;
		// The input device takes ownership of the script; the reference serves only to add the
		// key.
		Engine::ScriptedInput& script = Engine::Input::Device().AddSource(std::make_unique<Engine::ScriptedInput>());
		script.KeyDown(2, Engine::BACK_KEY);
		Engine::Canvas& canvas = SceneObject::Create("Screen").AddComponent<Engine::Canvas>();
		Engine::RectTransform& rect = Rect("Close", &canvas.transform());
		Engine::Button& button = rect.sceneObject().AddComponent<Engine::Button>();
		button.SetInteractable(c.Interactable);
		rect.sceneObject().AddComponent<AndroidBackButton>();
		// A count, not a flag, so that a click repeated in a later one of the four frames would
		// show.
		int clicks = 0;
		button.onClick.AddListener([&clicks] { ++clicks; });
		canvas.SetEnabled(c.CanvasEnabled);
		loop.Step(4);
		EXPECT_EQ(clicks, c.Clicks);
	}
}

// One step is enough because the text is written in Start. The Text is added before VersionText,
// which looks for it in Awake.
TEST(Version, TheLabelShowsVAndTheVersionFromTheFirstFrame) {
	Engine::Testing::TestLoop loop;
	SceneObject& object = SceneObject::Create("Version");
	Engine::Text& label = object.AddComponent<Engine::Text>();
	object.AddComponent<VersionText>();
	loop.Step();
	EXPECT_EQ(label.text(), "V " + Engine::Application::Version());
}

TEST(Screenshot, ARegionWhollyOffTheScreenGivesNoTextureAndWarnsOnce) {
	Engine::Testing::TestLoop loop;
	Engine::Screen::Device().SetSize(100, 100);
	Engine::Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
	// The loop is never stepped here, so the canvas is updated by hand after the screen size
	// changes.
	Engine::Canvas::ForceUpdateCanvases();
	Engine::RectTransform& rect = Rect("Region", &canvas.transform());
	rect.SetSizeDelta({20.0f, 20.0f});
	// A square of 20 units moved 500 to the side lies well beyond a screen 100 pixels wide.
	rect.SetAnchoredPosition({500.0f, 0.0f});
	ScreenshotRegion& region = rect.sceneObject().AddComponent<ScreenshotRegion>();
	// Capturing starts after the setup, so only messages from the two calls count. The second call
	// still returns null but must stay silent.
	Engine::Testing::LogCapture log;
	EXPECT_EQ(region.TakeScreenshot(), nullptr);
	EXPECT_EQ(region.TakeScreenshot(), nullptr);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Warning, "[ScreenshotRegion]"), 1);
}
} // namespace
} // namespace Tarvo::Widgets
