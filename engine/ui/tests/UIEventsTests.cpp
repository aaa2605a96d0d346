/*
 * Checks how pointer and move events travel up from the object they are sent to, and how a press
 * changes the selection. A label sits in a button in a panel, all centred, so an event sent to the
 * label can be handled by a parent. The first test calls UIEvents directly and reads what EventLog
 * components wrote into one shared list; the second scripts presses and lets the loop and an
 * EventSystem deliver them.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/MoveHandlers.h"
#include "engine/ui/UIEvents.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {
// Writes down the events it gets, named after its object.
class EventLog final : public Behaviour, public IPointerDownHandler, public IMoveHandler, public IDragHandler {
public:
	// Must be set before the first event arrives, because the handlers write through it unchecked.
	// The fixture owns the list, and several logs may share it to record one common order.
	std::vector<std::string>* Heard = nullptr;
	void OnPointerDown(PointerEventData&) override { Heard->push_back(sceneObject().name() + " down"); }
	void OnMove(AxisEventData& data) override {
		// The cast keeps the entry short: 7.0 is written as "7", not "7.000000".
		Heard->push_back(sceneObject().name() + " move " + std::to_string(static_cast<int>(data.moveVector.x)));
	}
	void OnDrag(PointerEventData&) override { Heard->push_back(sceneObject().name() + " drag"); }
};

class UIEventSending : public UiFixture {
protected:
	UIEventSending()
	    : m_Panel(Element("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600}, {0, 0}})),
	      m_Button(Element("Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}}, &m_Panel)),
	      m_Label(Element("Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}}, &m_Button)) {}

	std::vector<std::string> m_Heard;
	RectTransform& m_Panel;
	RectTransform& m_Button;
	RectTransform& m_Label;
};

TEST_F(UIEventSending, AnEventBubblesToTheFirstHandlerOnly) {
	m_Panel.sceneObject().AddComponent<EventLog>().Heard = &m_Heard;
	EventLog& buttonLog = m_Button.sceneObject().AddComponent<EventLog>();
	buttonLog.Heard = &m_Heard;
	PointerEventData pointer;
	AxisEventData move;
	move.moveVector = {7.0f, 0.0f};

	EXPECT_EQ(UIEvents::PointerDown(&m_Label.sceneObject(), pointer), &m_Button.sceneObject());
	EXPECT_EQ(UIEvents::Move(&m_Label.sceneObject(), move), &m_Button.sceneObject());
	// A disabled handler is passed over, so the drag climbs on to the panel, which heard nothing
	// of the first two events.
	buttonLog.SetEnabled(false);
	EXPECT_EQ(UIEvents::Drag(&m_Label.sceneObject(), pointer), &m_Panel.sceneObject());
	// EventLog has no pointer-up handler, so the event finds no taker on the way up and null comes
	// back. A null target gives the same result.
	EXPECT_EQ(UIEvents::PointerUp(&m_Label.sceneObject(), pointer), nullptr);
	EXPECT_EQ(UIEvents::EndDrag(nullptr, pointer), nullptr);
	EXPECT_EQ(m_Heard, (std::vector<std::string>{"Button down", "Button move 7", "Panel drag"}));
}

TEST_F(UIEventSending, APressSelectsTheControlUnderItAndAPressElsewhereClearsIt) {
	ScriptedInput& script = Input::Device().AddSource(std::make_unique<ScriptedInput>());
	EventSystem& events = SceneObject::Create("EventSystem").AddComponent<EventSystem>();
	m_Button.sceneObject().AddComponent<Button>();
	// The script is keyed by frame number, so it must match the steps: Step(2) plays frames 1 and
	// 2, and the later Step(1) plays frame 3.
	script.Press(1, 0, {540, 960});
	script.Release(2, 0, {540, 960});
	m_Loop.Step(2);
	EXPECT_EQ(events.currentSelectedObject(), &m_Button.sceneObject()) << "the label's press selects its button";
	// The panel spans y 660..1260 and the button 910..1010, so 1200 touches the panel alone.
	script.Press(3, 0, {540, 1200});
	m_Loop.Step(1);
	EXPECT_EQ(events.currentSelectedObject(), nullptr) << "the panel alone selects nothing";
}
} // namespace
} // namespace Engine::Testing
