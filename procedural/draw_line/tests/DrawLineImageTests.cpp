#include "DrawLineFixture.h"

#include "engine/render/Display.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace Tarvo::DrawLine::Testing {
namespace {
// The fixture's scene drawn offscreen at the screen's size.
class DrawLineImage : public DrawLineTest {
protected:
	void SetUp() override {
		Engine::Testing::LogCapture quiet;
		m_Display = Engine::Display::Create({Engine::DisplayBackend::Offscreen, 405, 720});
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::SceneRenderer::Attach(*m_Display);
		m_Camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
		m_Camera->SetBackgroundColor(Engine::Color::black);
	}
	void TearDown() override { Engine::SceneRenderer::Detach(); }

	Engine::RgbaImage Render() {
		m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
		Frame();
		m_Display->Present();
		return m_Display->ReadPixels();
	}
	[[nodiscard]] static bool Lit(const Engine::RgbaImage& image, const Vector2 pixel) {
		const std::uint8_t* rgba = image.At(static_cast<int>(pixel.x), image.Height - 1 - static_cast<int>(pixel.y));
		return rgba[0] > 100 || rgba[1] > 100 || rgba[2] > 100;
	}

	std::unique_ptr<Engine::Display> m_Display;
};

TEST_F(DrawLineImage, TwoFingerStrokesShowWhereTheyWereDrawn) {
	Engine::Templates::Register("Line", []() -> SceneObject& {
		SceneObject& line = SceneObject::Create("Line");
		Engine::LineRenderer& renderer = line.AddComponent<Engine::LineRenderer>();
		renderer.SetPositionCount(2);
		renderer.SetWidthMultiplier(0.12f);
		renderer.SetStartColor(Engine::Color::yellow);
		renderer.SetEndColor(Engine::Color::red);
		return line;
	});
	Frame();
	// A wave across the screen, then a circle below it.
	Press(0, Pixel(-2.5f, 2.0f + std::sin(-5.0f)));
	Frame();
	for (int step = 1; step <= 40; ++step) {
		const float x = -2.5f + 5.0f * static_cast<float>(step) / 40.0f;
		Move(0, Pixel(x, 2.0f + std::sin(x * 2.0f)));
		Frame();
	}
	Release(0, Pixel(2.5f, 2.0f + std::sin(5.0f)));
	Frame();
	Press(0, Pixel(1.5f, -2.0f));
	Frame();
	for (int step = 1; step <= 40; ++step) {
		const float angle = 6.2831853f * static_cast<float>(step) / 40.0f;
		Move(0, Pixel(1.5f * std::cos(angle), -2.0f + 1.5f * std::sin(angle)));
		Frame();
	}
	Release(0, Pixel(1.5f, -2.0f));
	const Engine::RgbaImage image = Render();
	if (const char* folder = std::getenv("BRENK_SCREENSHOT_DIR")) {
		EXPECT_TRUE(image.SavePng(std::string(folder) + "/drawn_lines.png"));
	}
	EXPECT_EQ(Strokes(), 2);
	EXPECT_TRUE(Lit(image, Pixel(0.0f, 2.0f)));
	EXPECT_TRUE(Lit(image, Pixel(0.0f, -3.5f)));
	EXPECT_TRUE(Lit(image, Pixel(-1.5f, -2.0f)));
	EXPECT_FALSE(Lit(image, Pixel(0.0f, -2.0f))) << "the circle's middle stays empty";
	EXPECT_FALSE(Lit(image, Pixel(0.0f, 0.5f)));
}
} // namespace
} // namespace Tarvo::DrawLine::Testing
