#include "engine/debug_console/DeveloperConsole.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Engine {
namespace {
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

struct Pixel {
	int R;
	int G;
	int B;
};

Pixel At(const RgbaImage& image, const int x, const int yFromTop) {
	const std::uint8_t* pixel = image.At(x, yFromTop);
	return {pixel[0], pixel[1], pixel[2]};
}

// Counts pixels in rows [top, bottom) whose colour passes the test.
template <typename Test> int CountIn(const RgbaImage& image, const int top, const int bottom, Test test) {
	int count = 0;
	for (int y = top; y < bottom; ++y) {
		for (int x = 0; x < image.Width; ++x) {
			count += test(At(image, x, y)) ? 1 : 0;
		}
	}
	return count;
}

// An offscreen 360 x 640 frame: a blue camera background and a green game panel in the middle of an overlay canvas,
// with the developer console drawn over it.
class ConsoleScreenshot : public ::testing::Test {
protected:
	void SetUp() override {
		DisplaySettings settings;
		settings.Backend = DisplayBackend::Offscreen;
		settings.Width = WIDTH;
		settings.Height = HEIGHT;
		m_Display = Display::Create(settings);
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		m_Loop.emplace(0.02f);
		Screen::Device().SetSize(WIDTH, HEIGHT);
		SceneRenderer::Attach(*m_Display);
		Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
		camera.SetClearFlags(CameraClearFlags::SolidColor);
		camera.SetBackgroundColor({0.1f, 0.2f, 0.6f, 1.0f});
		Canvas& canvas = SceneObject::Create("Game UI").AddComponent<Canvas>();
		SceneObject& panel = SceneObject::Create("Game Panel");
		RectTransform& rect = panel.AddComponent<RectTransform>();
		rect.SetParent(&canvas.transform(), false);
		rect.SetSizeDelta({240, 160});
		panel.AddComponent<Image>().SetColor({0.2f, 0.8f, 0.3f, 1.0f});
		DeveloperConsole::Install();
		DeveloperConsole::Clear();
	}

	void TearDown() override {
		SceneRenderer::Detach();
		m_Loop.reset();
		m_Display.reset();
	}

	RgbaImage RenderFrame() {
		m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
		m_Loop->Step();
		m_Display->Present();
		return m_Display->ReadPixels();
	}

	Testing::LogCapture m_Quiet;
	std::unique_ptr<Display> m_Display;
	std::optional<Testing::TestLoop> m_Loop;
};

TEST_F(ConsoleScreenshot, WarningAndErrorLinesAreDrawnOverTheTopOfTheGame) {
	Log::Write(LogType::Warning, "[Shop] Price of skin 12 missing, using 0");
	Log::Write(LogType::Error, "[Save] Save file damaged, starting fresh");
	Log::Write(LogType::Exception, "Exception in Update of TrainController");
	const RgbaImage hidden = RenderFrame();
	DeveloperConsole::SetVisible(true);
	const RgbaImage shown = RenderFrame();
	const std::string path = ::testing::TempDir() + "developer_console.png";
	EXPECT_TRUE(shown.SavePng(path)) << path;

	const auto background = [](const Pixel p) { return p.B > 120 && p.R < 60; };
	const auto panelDark = [](const Pixel p) { return p.R < 40 && p.G < 60 && p.B < 60; };
	const auto warningInk = [](const Pixel p) { return p.R > 150 && p.G > 110 && p.B < 110; };
	const auto errorInk = [](const Pixel p) { return p.R > 150 && p.G < 130 && p.B < 130; };
	// Hidden, the top rows are the game's background; shown, a dark panel of three lines (about 66 px) covers them.
	EXPECT_EQ(CountIn(hidden, 0, 60, background), WIDTH * 60);
	EXPECT_GT(CountIn(shown, 0, 60, panelDark), WIDTH * 60 / 2);
	// Yellow ink on the first line, red on the two below it.
	EXPECT_GT(CountIn(shown, 6, 24, warningInk), 40);
	EXPECT_EQ(CountIn(shown, 6, 24, errorInk), 0);
	EXPECT_GT(CountIn(shown, 24, 60, errorInk), 80);
	// Below the panel the game is untouched.
	EXPECT_EQ(CountIn(shown, 100, 200, background), WIDTH * 100);
	const Pixel middle = At(shown, WIDTH / 2, HEIGHT / 2);
	EXPECT_GT(middle.G, 180);
	EXPECT_LT(middle.B, 100);
}
} // namespace
} // namespace Engine
