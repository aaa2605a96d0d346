/*
 * Renders the recorder panel offscreen and checks pixels and labels, first while browsing a saved
 * sequence and then while recording a new one. SetUp prepares the data folder, loop, display,
 * scene, fixed clock and one saved sequence before the test shows the panel, and TearDown takes
 * the loop and display down again. Where no OpenGL context can be made, the test is skipped.
 */
#include "RecorderTestSupport.h"

#include "toolkit/controls/InputRecorderCanvas.h"

#include "engine/app/LocalClock.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/RectTransform.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

namespace Tarvo::Controls::Testing {
namespace {
using namespace std::chrono;
using Engine::Testing::PixelAt;
using Engine::Testing::Rgba;

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

// The panel from its template, drawn offscreen on a portrait screen over a grey game view.
class RecorderPanelDrawing : public ::testing::Test {
protected:
	void SetUp() override {
		// Set before the loop starts, so that nothing started with it can look up the data folder
		// too early.
		m_Environment.Set("BRENK_DATA_DIR", m_Folder.Path().string());
		m_Loop.emplace(0.02f);
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		if (m_Display == nullptr) {
			// This returns from SetUp and skips the test body, but GoogleTest still calls
			// TearDown, which must therefore cope with a null display.
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		ControlManager::Instance().SetDevice(nullptr, &Engine::Screen::Device());
		Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		camera.SetBackgroundColor(Engine::Color(0.4f, 0.4f, 0.4f, 1.0f));
		Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
		Engine::LocalClock::SetNowForTests(local_days{2024y / January / 31} + 14h + 25min + 1s);
		// The last row is at 4.2 s, which the panel shows rounded up as 00:05. The temporary
		// stream closes at the end of the statement, so the file is complete before it is listed.
		std::ofstream(m_Folder.Path() / "ControlSequence_global_tutorial_240130-101500.csv")
		    << "0;0;540;900;2;0;0;False\n4.2;0;540;900;3;0;0;False\n";
	}
	void TearDown() override {
		// The fixed time is global state and would otherwise reach later tests in the same
		// process.
		Engine::LocalClock::SetNowForTests(std::nullopt);
		Engine::SceneRenderer::Detach();
		// The loop ends before the display it was drawn on is released.
		m_Loop.reset();
		m_Display.reset();
	}

	Engine::RgbaImage RenderFrame(const std::string& name) {
		return Engine::Testing::RenderAndKeep(*m_Display, *m_Loop, name);
	}

	// Declared first and so destroyed last, after the environment setting that points to it.
	Engine::Testing::TemporaryFolder m_Folder;
	Engine::Testing::ScopedEnvironment m_Environment;
	std::optional<Engine::Testing::TestLoop> m_Loop;
	std::unique_ptr<Engine::Display> m_Display;
};

TEST_F(RecorderPanelDrawing, BrowsingThenRecording) {
	InputRecorderCanvas::ShowCanvas();
	InputRecorderCanvas& panel = *InputRecorderCanvas::Instance();
	const Engine::RgbaImage browsing = RenderFrame("recorder_panel_browsing");
	EXPECT_EQ(panel.m_ActiveSequenceText.Get()->text(), "global_tutorial_240130-101500");
	EXPECT_EQ(panel.m_ActiveSequenceDurationText.Get()->text(), "00:05");
	// The camera's grey of 0.4 gives 0.4 * 255 = 102 per channel. Rows count from the bottom, so
	// HEIGHT - 300 is near the top.
	EXPECT_NE(PixelAt(browsing, WIDTH / 2, HEIGHT - 300), (Rgba{102, 102, 102, 255})) << "the panel covers the top";
	EXPECT_EQ(PixelAt(browsing, WIDTH / 2, HEIGHT - 1000), (Rgba{102, 102, 102, 255})) << "the game shows below";

	panel.OnStartRecordingButtonClicked();
	panel.m_InputFieldIdValue.Get()->SetText("level one");
	RenderFrame("recorder_panel_naming");
	panel.OnRecordGoButtonClicked();
	// 100 steps of 0.02 s make 2 s, the 00:02 checked below.
	m_Loop->Step(100);
	const Engine::RgbaImage recording = RenderFrame("recorder_panel_recording");
	const Engine::Vector3 bar = panel.m_ClockFill.Get()->rectTransform().GetWorldCorners()[0];
	// Ten pixels above the bar's lower edge is inside the bar; sampling the edge itself could hit
	// a blended pixel.
	const Rgba barMiddle = PixelAt(recording, WIDTH / 2, static_cast<int>(bar.y) + 10);
	EXPECT_GT(barMiddle[0], 200) << "the bar is red while recording";
	EXPECT_LT(barMiddle[1], 60);
	EXPECT_EQ(panel.m_CurrentTimeText.Get()->text(), "00:02");
	// Ends the recording while the loop and the data folder still exist.
	panel.Stop();
}
} // namespace
} // namespace Tarvo::Controls::Testing
