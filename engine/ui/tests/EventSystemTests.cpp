/*
 * Drives an EventSystem with scripted presses and checks which objects get which events, and in
 * what order. The fixture nests a label in a button in a panel, all centred on (540, 960), and
 * Record turns trigger events into lines of text for comparison. Input is scheduled for absolute
 * frames first, and stepping the loop then plays it. The later tests use handlers that destroy
 * objects or throw, to see that the remaining handlers and other fingers still get their events.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UIGroup.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine::Testing {
namespace {
// The panel covers 240..840 by 660..1260 on screen, the button 440..640 by 910..1010 and the label
// 490..590 by 935..985, which is what the pointer positions in the tests rely on.
class UiEvents : public UiFixture {
protected:
	UiEvents()
	    : m_Script(Input::Device().AddSource(std::make_unique<ScriptedInput>())),
	      m_Panel(Element("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600}, {0, 0}})),
	      m_Button(Element("Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}}, &m_Panel)),
	      m_Label(Element("Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}}, &m_Button)) {
		// Without an EventSystem in the scene, nothing would turn the scripted input into events.
		SceneObject::Create("EventSystem").AddComponent<EventSystem>();
		m_Button.sceneObject().AddComponent<Button>().onClick.AddListener([this] { ++m_Clicks; });
	}

	/// Records every event the trigger on object gets, as "<object> <event>".
	void Record(SceneObject& object) {
		EventTrigger& trigger = object.AddComponent<EventTrigger>();
		const struct Kind {
			EventTriggerType Type;
			const char* Name;
		} kinds[] = {
		    {EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerExit, "exit"},
		    {EventTriggerType::PointerDown, "down"},   {EventTriggerType::PointerUp, "up"},
		    {EventTriggerType::PointerClick, "click"}, {EventTriggerType::BeginDrag, "begin drag"},
		    {EventTriggerType::Drag, "drag"},          {EventTriggerType::EndDrag, "end drag"},
		};
		for (const Kind& kind : kinds) {
			EventTrigger::Entry entry;
			entry.eventID = kind.Type;
			const std::string text = object.name() + " " + kind.Name;
			// The text is captured by value because the callback runs long after this loop has
			// ended.
			entry.callback.AddListener([this, text](PointerEventData&) { m_Log.push_back(text); });
			trigger.triggers.push_back(std::move(entry));
		}
	}

	// Members are initialised in this order, and each element is the parent of the next, so panel,
	// button and label must stay in sequence.
	ScriptedInput& m_Script;
	RectTransform& m_Panel;
	RectTransform& m_Button;
	RectTransform& m_Label;
	int m_Clicks = 0;
	std::vector<std::string> m_Log;
};

TEST_F(UiEvents, AButtonClicksOnlyWhenPressedAndReleasedOverItWhileInteractable) {
	const struct Case {
		const char* Name;
		Vector2 Release;
		bool GroupInteractable;
		bool ButtonInteractable;
		int Clicks;
	} cases[] = {
	    {"released over its label", {560, 960}, true, true, 1},
	    {"released outside", {540, 1200}, true, true, 0},
	    {"group not interactable", {540, 960}, false, true, 0},
	    {"button not interactable", {540, 960}, true, false, 0},
	};
	// The group sits on the panel, so it reaches the button only through the walk up the parents.
	UIGroup& group = m_Panel.sceneObject().AddComponent<UIGroup>();
	// Each case takes three frames for press, move and release, and the counter carries on because
	// the loop is not restarted between cases.
	int frame = 1;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		group.SetInteractable(c.GroupInteractable);
		m_Button.GetComponent<Button>()->SetInteractable(c.ButtonInteractable);
		m_Clicks = 0;
		m_Script.Press(frame, 1, {540, 960});
		// The outside release at (540, 1200) is above the button but still over the panel, so
		// being over a parent must not count as a click.
		m_Script.Move(frame + 1, 1, c.Release);
		m_Script.Release(frame + 2, 1, c.Release);
		m_Loop.Step(3);
		frame += 3;
		EXPECT_EQ(m_Clicks, c.Clicks);
	}
}

TEST_F(UiEvents, EventsGoUpTheHierarchyAndEnterExitFollowThePointer) {
	Record(m_Panel.sceneObject());
	m_Button.sceneObject().SetActive(false);
	SceneObject& label = m_Label.sceneObject();
	// The button is switched off, so the label moves directly under the panel to stay active and
	// be hit.
	label.transform().SetParent(&m_Panel, false);
	m_Script.Press(1, 4, {540, 960});
	// Five pixels are too few to start a drag: the log shows the drag beginning only after the
	// exit, which the jump to y = 1500 causes by leaving the panel at 1260.
	m_Script.Move(2, 4, {545, 960});
	m_Script.Move(3, 4, {540, 1500});
	m_Script.Release(4, 4, {540, 1500});
	m_Loop.Step(4);
	// The label has no handler, so its panel gets the down; a move past the drag threshold starts a drag there.
	const std::vector<std::string> expected{"Panel enter", "Panel down", "Panel exit", "Panel begin drag",
	                                        "Panel drag",  "Panel drag", "Panel up",   "Panel end drag"};
	// No click is listed, since the press turned into a drag.
	EXPECT_EQ(m_Log, expected);
	EXPECT_FALSE(EventSystem::current()->IsPointerOverSceneObject(4));
}

TEST_F(UiEvents, ATapWithoutMovementClicksTheFirstClickHandlerAbove) {
	Record(m_Panel.sceneObject());
	m_Button.sceneObject().SetActive(false);
	m_Label.transform().SetParent(&m_Panel, false);
	m_Script.Press(1, 0, {540, 960});
	m_Script.Release(2, 0, {540, 960});
	// Stops between press and release, because the pointer counts as over an object only while the
	// finger is down.
	m_Loop.Step(1);
	EXPECT_TRUE(EventSystem::current()->IsPointerOverSceneObject(0));
	m_Loop.Step(1);
	const std::vector<std::string> expected{"Panel enter", "Panel down", "Panel up", "Panel click", "Panel exit"};
	EXPECT_EQ(m_Log, expected);
}

// A plain component, not a behaviour, so only the event system's own care keeps a destroyed one from being called.
class HoverProbe : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
	// Borrowed from the test and read without a null check, so it must be set before the first
	// event arrives.
	std::vector<std::string>* Log = nullptr;
	// An empty handle destroys nothing, so a probe with neither victim set only logs.
	Handle<SceneObject> DestroyOnEnter;
	Handle<SceneObject> DestroyOnExit;

	void OnPointerEnter(PointerEventData&) override { Note("enter", DestroyOnEnter); }
	void OnPointerExit(PointerEventData&) override { Note("exit", DestroyOnExit); }

private:
	void Note(const std::string& what, const Handle<SceneObject>& victim) {
		// The victim may contain this very probe, so the line is logged first and no member is
		// touched after the destruction.
		Log->push_back(name() + " " + what);
		if (SceneObject* object = victim.Get()) {
			Object::DestroyImmediate(object);
		}
	}
};

// Events run from the label up to the panel. The button's enter is missing from the first case,
// and its exit from the second, because the label's handler has already destroyed it.
TEST_F(UiEvents, AHandlerDestroyingObjectsDuringEnterOrExitSpareOnlyTheLiveOnes) {
	const struct Case {
		const char* Name;
		bool DestroyOnEnter;
		std::vector<std::string> Expected;
	} cases[] = {
	    {"destroyed on enter", true, {"Label enter", "Panel enter"}},
	    {"destroyed on exit", false, {"Label enter", "Button enter", "Panel enter", "Label exit", "Panel exit"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		m_Log.clear();
		// Built anew for each case, since the handler destroys part of it. The fixture's own
		// elements carry no probe and so add nothing to the log.
		SceneObject& panel =
		    Element("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600}, {0, 0}}).sceneObject();
		RectTransform& button =
		    Element("Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}}, &panel.transform());
		SceneObject& label =
		    Element("Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}}, &button).sceneObject();
		for (SceneObject* object : {&label, &button.sceneObject(), &panel}) {
			object->AddComponent<HoverProbe>().Log = &m_Log;
		}
		// The label's handler takes down the button, and with it the label itself.
		HoverProbe& labelProbe = *label.GetComponent<HoverProbe>();
		(c.DestroyOnEnter ? labelProbe.DestroyOnEnter : labelProbe.DestroyOnExit) = &button.sceneObject();
		const int frame = m_Loop.Frame() + 1;
		m_Script.Press(frame, 7, {540, 960});
		m_Script.Move(frame + 1, 7, {540, 1500});
		m_Script.Release(frame + 2, 7, {540, 1500});
		m_Loop.Step(3);
		EXPECT_EQ(m_Log, c.Expected);
		// Clears away what is left, so the next case does not find this panel under its pointer.
		Object::DestroyImmediate(&panel);
	}
}
/// Throws from every press, click and hover exit it gets.
class ThrowingHandler : public Component,
                        public IPointerDownHandler,
                        public IPointerClickHandler,
                        public IPointerExitHandler {
public:
	void OnPointerDown(PointerEventData&) override { throw std::runtime_error("down failed"); }
	void OnPointerClick(PointerEventData&) override { throw std::runtime_error("click failed"); }
	void OnPointerExit(PointerEventData&) override { throw std::runtime_error("exit failed"); }
};

TEST_F(UiEvents, AThrowingHandlerIsLoggedAndTheOtherFingersStillGetTheirEventsThatFrame) {
	Record(m_Panel.sceneObject());
	// With the button off and its label inactive with it, the tap at the centre lands on the panel
	// itself.
	m_Button.sceneObject().SetActive(false);
	// Centred at y = 960 + 700 = 1660, it covers 1560..1760. That is clear of the panel's top at
	// 1260, so each finger has its own target.
	RectTransform& thrower =
	    Element("Thrower", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 200}, {0, 700}}, nullptr);
	thrower.sceneObject().AddComponent<ThrowingHandler>();
	const Testing::LogCapture log;
	// Finger 0 taps the thrower while finger 1 taps the panel in the very same frames.
	for (const auto& [finger, point] : {std::pair{0, Vector2{540, 1660}}, std::pair{1, Vector2{540, 960}}}) {
		m_Script.Press(1, finger, point);
		m_Script.Release(2, finger, point);
	}
	m_Loop.Step(2);
	const std::vector<std::string> expected{"Panel enter", "Panel down", "Panel up", "Panel click", "Panel exit"};
	// The thrower is not a child of the panel and has no trigger, so only finger 1 appears here.
	EXPECT_EQ(m_Log, expected);
	// One entry for each kind shows that a failed down does not keep the same finger from getting
	// its click and exit.
	EXPECT_EQ(log.Count(LogType::Exception, "[EventSystem] handler: down failed"), 1);
	EXPECT_EQ(log.Count(LogType::Exception, "[EventSystem] handler: click failed"), 1);
	EXPECT_EQ(log.Count(LogType::Exception, "[EventSystem] handler: exit failed"), 1);
}
} // namespace
} // namespace Engine::Testing
