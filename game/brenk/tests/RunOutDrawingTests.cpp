/*
 * Draws the run-out and the win counter into an offscreen OpenGL frame and reads single pixels
 * back. SetUp attaches the display and places a camera and a light, each test adds its own scene,
 * and RenderAndKeep returns the frame to look at. The pixel checks are coarse: they show that
 * something was drawn in the right place, not how it looks.
 */
#include "RunOutWorld.h"

#include "game/brenk/LevelManager.h"
#include "game/brenk/WinCanvasController.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>

using Engine::Testing::PixelAt;

namespace {
constexpr int WIDTH = 480;
constexpr int HEIGHT = 640;
const Engine::Color SKY{0.33f, 0.62f, 0.86f, 1.0f};

// The run-out's world drawn offscreen into a portrait frame, from a camera behind and above the first pattern.
class RunOutDrawing : public BrenkTests::RunOutWorld {
protected:
	void SetUp() override {
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		// A skip in SetUp keeps the test body from running, so the bodies may use the display
		// without a check.
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		// The same size as the display, so that layout and pixel positions agree.
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		Engine::SceneObject& cameraObject = Engine::SceneObject::Create("Camera");
		Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		camera.SetBackgroundColor(SKY);
		cameraObject.transform().SetPosition({0.0f, 45.0f, -30.0f});
		// 45 down over 100 forward, a view tilted by about 24 degrees.
		cameraObject.transform().LookAt({0.0f, 0.0f, 70.0f});
		Engine::SceneObject::Create("Sun").AddComponent<Engine::Light>().transform().SetEulerAngles(
		    {50.0f, -30.0f, 0.0f});
	}
	void TearDown() override {
		// This also runs after a skip, when m_Display is still null and the reset does nothing.
		// The renderer is detached first, while the display still exists.
		Engine::SceneRenderer::Detach();
		m_Display.reset();
	}

	std::unique_ptr<Engine::Display> m_Display;
};
} // namespace

TEST_F(RunOutDrawing, ThreePatternsOfLoopingPadsAndPadlocksTheFirstOpen) {
	// Index 0 is the first pattern. It is set before any pattern is made.
	Game->data()->m_lastOpenPadLock = 0;
	BuildRunOut();
	Patterns[0]->InstantiateNextPattern();
	Loop->Step();
	const Engine::RgbaImage frame = Engine::Testing::RenderAndKeep(*m_Display, *Loop, "run_out");
	// The track runs up the middle of the frame from its bottom edge, under the sky of the top corner.
	EXPECT_NE(PixelAt(frame, WIDTH / 2, HEIGHT / 6), PixelAt(frame, 5, HEIGHT - 5));
}

TEST_F(RunOutDrawing, TheWinCounterShowsTheLevelsCoinsOnTheWinScreen) {
	Engine::SceneObject::Create("Levels").AddComponent<Mirrowick::Brenk::LevelManager>().m_CurrencyToEarn = 125;
	Engine::SceneObject& canvas = Engine::SceneObject::Create("WinCanvas");
	canvas.AddComponent<Engine::Canvas>();
	Engine::SceneObject& panel = Engine::SceneObject::Create("Panel");
	// Kept inactive until the counter's text is wired, so that the controller does not wake
	// without it.
	panel.SetActive(false);
	auto& rect = panel.AddComponent<Engine::RectTransform>();
	rect.SetParent(&canvas.transform(), false);
	rect.SetAnchorMin({0.1f, 0.4f});
	rect.SetAnchorMax({0.9f, 0.6f});
	// With no size delta the anchors alone give the size: 0.8 of the canvas's width by 0.2 of its
	// height, centred.
	rect.SetSizeDelta({0.0f, 0.0f});
	panel.AddComponent<Engine::Image>().SetColor({0.15f, 0.15f, 0.2f, 1.0f});
	Engine::SceneObject& label = Engine::SceneObject::Create("Total");
	auto& labelRect = label.AddComponent<Engine::RectTransform>();
	labelRect.SetParent(&rect, false);
	labelRect.SetAnchorMin({0.0f, 0.0f});
	labelRect.SetAnchorMax({1.0f, 1.0f});
	labelRect.SetSizeDelta({0.0f, 0.0f});
	Engine::Text& total = label.AddComponent<Engine::Text>();
	total.SetFontSize(64.0f);
	total.SetAlignment(Engine::TextAnchor::MiddleCenter);
	total.SetColor({1.0f, 0.85f, 0.2f, 1.0f});
	panel.AddComponent<Mirrowick::Brenk::WinCanvasController>().m_TotalCoinsToEarn = &total;
	panel.SetActive(true);
	// The text is there as soon as the panel is activated, with no step of the loop in between.
	EXPECT_EQ(total.text(), "125");
	const Engine::RgbaImage frame = Engine::Testing::RenderAndKeep(*m_Display, *Loop, "win_screen");
	// Some yellow digits on the dark panel.
	bool yellow = false;
	// Scans the middle row from x 120 to 359 and stops at the first hit.
	for (int x = WIDTH / 4; x < 3 * WIDTH / 4 && !yellow; ++x) {
		const Engine::Testing::Rgba pixel = PixelAt(frame, x, HEIGHT / 2);
		// The digits' colour is about 255, 217, 51 in bytes and the panel's about 38, 38, 51; the
		// limits leave room for blended edges.
		yellow = pixel[0] > 180 && pixel[1] > 150 && pixel[2] < 100;
	}
	EXPECT_TRUE(yellow);
}
