#include "SampleScenesWorld.h"

#include "devtools/sample_game_demo/SampleGameScenes.h"

#include "game_template/snippets/GameManager.h"

#include "game_template/core/StateManager.h"

#include "engine/input/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing_render/FrameCapture.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"
#include "engine/ui/Button.h"

#include <memory>

using Engine::Testing::PixelAt;
using Quennel::GameTemplate::State;
using Quennel::GameTemplate::Snippets::Demo::SampleGameScenes;

namespace {
constexpr int WIDTH = 405;
constexpr int HEIGHT = 720;

// The sample game drawn in a portrait frame the size of the application's window.
class SampleGameScreenshot : public Quennel::GameTemplate::Snippets::Demo::Testing::SampleScenesWorld {
protected:
	void SetUp() override {
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
	}
	void TearDown() override {
		Engine::SceneRenderer::Detach();
		m_Display.reset();
	}

	Engine::RgbaImage Keep(const char* name) { return Engine::Testing::RenderAndKeep(*m_Display, Sdk.Loop, name); }

	std::unique_ptr<Engine::Display> m_Display;
};

bool Greenish(const Engine::Testing::Rgba& pixel) {
	return pixel[1] > pixel[0] + 30 && pixel[1] > pixel[2] + 30;
}
} // namespace

TEST_F(SampleGameScreenshot, TheMenuThePlayAndTheWinScreens) {
	const SampleGameScenes::GameParts parts = SampleGameScenes::BuildSampleGame();
	Sdk.Loop.Step(20);
	const Engine::RgbaImage menu = Keep("sample_game_menu");
	// The green field of the first level lies in the lower half, under the sky.
	EXPECT_TRUE(Greenish(PixelAt(menu, WIDTH / 2, HEIGHT / 4)));
	EXPECT_GT(PixelAt(menu, 20, HEIGHT - 120)[2], 200) << "sky";

	Touch({200.0f, 300.0f});
	ASSERT_EQ(parts.States->GetState(), State::INGAME);
	Sdk.Loop.Step(5);
	const Engine::RgbaImage play = Keep("sample_game_play");
	// The win button's face, bottom left.
	const Engine::Testing::Rgba button = PixelAt(play, WIDTH / 2 - 90 + 60, 80);
	EXPECT_GT(button[2], button[0] + 60) << "the accent blue";

	parts.Win->onClick.Invoke();
	Sdk.Loop.Step(20);
	const Engine::RgbaImage win = Keep("sample_game_win");
	// The banner's left end, clear of its title.
	EXPECT_TRUE(Greenish(PixelAt(win, 12, HEIGHT / 2 + 60)));
}

TEST_F(SampleGameScreenshot, TheCalendarOnItsFirstDay) {
	static_cast<void>(SampleGameScenes::BuildCalendar());
	Sdk.Loop.Step(3);
	const Engine::RgbaImage calendar = Keep("sample_calendar");
	// Day 1's box, left of its picture: today's yellow.
	const Engine::Testing::Rgba today = PixelAt(calendar, WIDTH / 2 - 144 - 30, HEIGHT / 2 + 90);
	EXPECT_GT(today[0], 200);
	EXPECT_LT(today[2], 80);
}
