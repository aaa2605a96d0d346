#include "ControlsTestSupport.h"

#include "toolkit/controls/PCGameController.h"

#include "engine/input/InputDevice.h"

#include <vector>

namespace Tarvo::Controls {
namespace {
using Engine::InputEvent;
using Engine::InputEventType;
using Engine::Vector2;

InputEvent Mouse(const InputEventType type, const int button, const Vector2 position) {
	InputEvent event;
	event.Type = type;
	event.Source = Engine::PointerSource::Mouse;
	event.Button = static_cast<Engine::MouseButton>(button);
	event.Position = position;
	return event;
}

// Adds the delta to every move entry, so the mouse source's own deltas show.
class DeltaRecorder final : public Testing::RecordingControllable {
protected:
	void OnInputMoved(const int id, const Vector2 p, const Vector2 delta, const float time) override {
		RecordingControllable::OnInputMoved(id, p, delta, time);
		Log.back() += " by " + Testing::Text(delta);
	}
};

class MouseSourceTest : public Testing::ControlsTest {
protected:
	MouseSourceTest() {
		m_Device.SetGyroscopePresent(false);
		m_Mouse.SetDevice(&m_Device);
		Hub().AddControllable(m_Recorder);
		m_Recorder.Log.clear();
	}
	~MouseSourceTest() override { Hub().RemoveControllable(m_Recorder); }

	/// One frame of 0.02 s whose mouse events are events; the mouse source polls once.
	void Frame(const std::vector<InputEvent>& events = {}) {
		m_Device.PushEvents(events);
		m_Loop.Step();
		m_Device.BeginFrame(m_Loop.Frame());
		m_Mouse.ManualUpdate();
	}

	Engine::InputDevice m_Device;
	PCGameController m_Mouse;
	DeltaRecorder m_Recorder;
};

TEST_F(MouseSourceTest, LeftButtonPressesMovesAndReleasesRightButtonIsHeldAtItsPressPoint) {
	Frame({Mouse(InputEventType::PointerDown, 0, {300, 300})});
	Frame({Mouse(InputEventType::PointerMove, 0, {310, 300})});
	Frame();
	Frame({Mouse(InputEventType::PointerUp, 0, {320, 300})});
	Frame({Mouse(InputEventType::PointerDown, 1, {600, 600})});
	Frame({Mouse(InputEventType::PointerMove, 0, {700, 650})});
	Frame({Mouse(InputEventType::PointerUp, 1, {710, 650})});
	// A click within one frame: pressed in it, released in the next, and a tap.
	Frame({Mouse(InputEventType::PointerDown, 0, {400, 400}), Mouse(InputEventType::PointerUp, 0, {400, 400})});
	Frame();
	Frame();
	const std::vector<std::string> expected = {
	    "press #0 300,300",
	    "move #0 310,300 by 10,0",
	    "move #0 310,300 by 0,0",
	    // 20 px in 0.06 s is neither a swipe (about 30.5 px at 100 dpi) nor a tap (under 10 px).
	    "release #0 320,300",
	    "press #1 600,600",
	    "held #1 600,600",
	    // The right button's travel of (110, 50) px within 0.04 s is a swipe.
	    "swipe #1 110,50",
	    "release #1 710,650",
	    "press #0 400,400",
	    "tap #0 400,400",
	    "release #0 400,400",
	};
	EXPECT_EQ(m_Recorder.Log, expected);
}
} // namespace
} // namespace Tarvo::Controls
