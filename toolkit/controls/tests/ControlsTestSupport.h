/*
 * Gives hub tests a small scene to work in and a receiver that turns callbacks into comparable
 * text. The fixture sets up the screen first, points the hub at it, then builds the event system,
 * canvas and UI strip. Tests notify the hub by hand through Hub(), and whatever it passes on to a
 * started receiver ends up in that receiver's log.
 */
#pragma once

#include "toolkit/controls/ControlManager.h"
#include "toolkit/controls/Controllable.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo::Controls::Testing {
// Casting cuts the fraction off towards zero, so 303.9 becomes 303 and -0.5 becomes 0. Differences
// below one pixel therefore do not show in the log.
inline std::string Text(const Engine::Vector2 v) {
	return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
}

/// Writes down every raw event and gesture it receives, as short texts.
class RecordingControllable : public Controllable {
public:
	std::vector<std::string> Log;
	using Controllable::Controllable;

	// The base class must still do its own reset, or the receiver would behave differently from a
	// plain Controllable.
	void ResetInputs() override {
		Controllable::ResetInputs();
		Log.push_back("reset");
	}

protected:
	// The time stamp is left out here and in the other callbacks, so a log shows order and place
	// but not time.
	void OnInputPressed(int id, Engine::Vector2 p, float) override { Log.push_back("press " + Id(id) + Text(p)); }
	void OnInputHeld(int id, Engine::Vector2 p, float) override { Log.push_back("held " + Id(id) + Text(p)); }
	void OnInputMoved(int id, Engine::Vector2 p, Engine::Vector2, float) override {
		Log.push_back("move " + Id(id) + Text(p));
	}
	void OnInputReleased(int id, Engine::Vector2 p, float) override { Log.push_back("release " + Id(id) + Text(p)); }
	void OnTapInput(int id, Engine::Vector2 p, float) override { Log.push_back("tap " + Id(id) + Text(p)); }
	void OnDoubleTapInput(int id, Engine::Vector2 p, float) override { Log.push_back("double " + Id(id) + Text(p)); }
	void OnSwipeInput(int id, Engine::Vector2 d, float) override { Log.push_back("swipe " + Id(id) + Text(d)); }
	void OnAttitudeChanged(Engine::Quaternion, float) override { Log.push_back("attitude"); }

private:
	// The trailing space separates the id from the coordinates, as in "tap #4 305,300".
	static std::string Id(const int id) { return "#" + std::to_string(id) + " "; }
};

/// A fresh engine and hub with a 1000 x 2000 screen at 100 dpi, an event system and an overlay canvas whose UI strip
/// covers everything left of x = 50; the hub reads no input device.
class ControlsTest : public ::testing::Test {
protected:
	ControlsTest() {
		Engine::Screen::Device().SetSize(1000, 2000);
		Engine::Screen::Device().SetDpi(100.0f);
		Hub().SetDevice(nullptr, &Engine::Screen::Device());
		Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
		m_Canvas = &Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
		// Both x anchors are 0, so the width comes from the size alone, 50 px; the y anchors 0 and
		// 1 stretch it over the full height.
		m_Strip = &Element("Strip", Engine::Vector2(0, 0), Engine::Vector2(0, 1), Engine::Vector2(50, 0));
	}
	static ControlManager& Hub() { return ControlManager::Instance(); }

	/// An image element under the canvas, stretched between its anchors and grown by size (pixels).
	Engine::RectTransform& Element(const std::string& name, const Engine::Vector2 anchorMin,
	                               const Engine::Vector2 anchorMax, const Engine::Vector2 size) {
		Engine::SceneObject& object = Engine::SceneObject::Create(name);
		Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
		rect.SetParent(&m_Canvas->transform(), false);
		rect.SetAnchorMin(anchorMin);
		rect.SetAnchorMax(anchorMax);
		// With the pivot in the lower left corner the size grows right and up. A centred pivot
		// would put the strip at -25 to 25 instead of 0 to 50.
		rect.SetPivot(Engine::Vector2(0, 0));
		rect.SetSizeDelta(size);
		rect.SetAnchoredPosition(Engine::Vector2(0, 0));
		object.AddComponent<Engine::Image>();
		return rect;
	}

	// Being a member, the loop exists before the constructor body creates scene objects, and it is
	// destroyed only after the derived test is done.
	Engine::Testing::TestLoop m_Loop{0.02f};
	Engine::Canvas* m_Canvas = nullptr;
	Engine::RectTransform* m_Strip = nullptr;
};
} // namespace Tarvo::Controls::Testing
