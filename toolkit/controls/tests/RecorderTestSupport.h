#pragma once

#include "toolkit/controls/ControlManager.h"
#include "toolkit/controls/IControllable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace Tarvo::Controls::Testing {
/// Writes down the raw events the hub hands it, with their stamps.
class RawLog : public IControllable {
public:
	std::vector<std::string> Calls;

	void ResetInputs() override {}
	void NotifyInputPressed(const int id, const Engine::Vector2 p, const float t) override { Add("press", id, p, t); }
	void NotifyInputMoved(const int id, const Engine::Vector2 p, Engine::Vector2, const float t) override {
		Add("move", id, p, t);
	}
	void NotifyInputHeld(const int id, const Engine::Vector2 p, const float t) override { Add("held", id, p, t); }
	void NotifyInputReleased(const int id, const Engine::Vector2 p, const float t) override {
		Add("release", id, p, t);
	}
	void NotifyAttitudeChanged(Engine::Quaternion, float) override {}

private:
	void Add(const char* what, const int id, const Engine::Vector2 p, const float t) {
		char line[96];
		std::snprintf(line, sizeof(line), "%s #%d %.0f,%.0f @%.2f", what, id, p.x, p.y, t);
		Calls.emplace_back(line);
	}
};

/// Polls the hub once per frame, after the event system has handled the frame's touches.
class HubPump : public Engine::Behaviour {
protected:
	void Update() override { ControlManager::Instance().ManualUpdate(); }
};

/// A fresh engine with a 1000 x 2000 screen, an event system, an overlay canvas, and the persistent data folder in a
/// temporary folder; the hub reads no device.
class RecorderTest : public ::testing::Test {
protected:
	RecorderTest() {
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		Engine::Screen::Device().SetSize(1000, 2000);
		Hub().SetDevice(nullptr, &Engine::Screen::Device());
		Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
		m_Canvas = &Engine::SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
	}
	~RecorderTest() override { Hub().SetDevice(nullptr, &Engine::Screen::Device()); }
	static ControlManager& Hub() { return ControlManager::Instance(); }

	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	Engine::Testing::TestLoop m_Loop{0.02f};
	Engine::Testing::LogCapture m_Log;
	Engine::Canvas* m_Canvas = nullptr;
};
} // namespace Tarvo::Controls::Testing
