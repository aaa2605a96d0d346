#pragma once

#include "toolkit/controls/ControlManager.h"
#include "toolkit/controls/Controllable.h"

#include "engine/input/ScreenDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvo::Controls::Testing {
/// Everything left of x = 50 is UI.
class LeftStripUI : public IUIRaycaster {
public:
	[[nodiscard]] bool IsPointerOverUIObject(const Engine::Vector2 point) const override { return point.x < 50.0f; }
};

inline std::string Text(const Engine::Vector2 v) {
	return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
}

/// Writes down every raw event and gesture it receives, as short texts.
class RecordingControllable : public Controllable {
public:
	std::vector<std::string> Log;
	using Controllable::Controllable;

	void ResetInputs() override {
		Controllable::ResetInputs();
		Log.push_back("reset");
	}

protected:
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
	static std::string Id(const int id) { return "#" + std::to_string(id) + " "; }
};

/// The hub with a 1000 x 2000 screen at 100 dpi and a UI strip on the left; everything is put back afterwards.
class ControlsTest : public ::testing::Test {
protected:
	ControlsTest() {
		m_Screen.SetSize(1000, 2000);
		m_Screen.SetDpi(100.0f);
		Hub().SetDevice(nullptr, &m_Screen);
		Hub().SetUIRaycaster(&m_UI);
	}
	~ControlsTest() override {
		for (const char* name : {"A", "B"}) {
			Hub().ReleaseLock(name);
		}
		Hub().SetMainUIGroup(nullptr);
		Hub().SetUIRaycaster(nullptr);
		Hub().SetDevice(nullptr, nullptr);
	}
	static ControlManager& Hub() { return ControlManager::Instance(); }

	Engine::ScreenDevice m_Screen;
	LeftStripUI m_UI;
};
} // namespace Tarvo::Controls::Testing
