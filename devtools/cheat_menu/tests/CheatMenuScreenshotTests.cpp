/*
 * Renders the menu offscreen and judges it by counting pixels within colour ranges, not by
 * comparison with a stored picture. SetUp prepares the display, a grey camera and the cheats,
 * while the menu itself is created in the test. RenderFrame runs one loop step between the start
 * and the presentation of a frame and reads the pixels back. The test does this with the menu
 * closed and then open, and saves both pictures as PNG files.
 */
#include "MenuFixture.h"
#include "devtools/cheat_menu/CheatsInstall.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/reflection/CheatAttribute.h"
#include "engine/reflection/DoOnceCheatAttribute.h"
#include "engine/reflection/DropdownCheatAttribute.h"
#include "engine/reflection/SliderCheatAttribute.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing_render/Pixels.h"
#include "engine/testing_render/TestDisplay.h"

#include <memory>

namespace Tarvo::Cheats::Testing {
namespace {
using Engine::Reflection::CheatRegistry;
using Engine::Testing::Rgba;

// The display, the Screen device and the pixel counts all use this size and must agree.
constexpr int WIDTH = 405;
constexpr int HEIGHT = 720;

struct Palette {
	// Reads nothing, so files holding just "{}" are enough to fill the dropdown.
	static void FromJson(const Engine::Json& /*json*/, Palette& /*palette*/) {}
};
// The cheats have empty bodies because only the look of their rows is tested; their parameters
// still have to suit the attributes they are registered with.
void Nothing() {}
void PickPalette(const Palette& /*palette*/) {}
void SetVolume(float /*volume*/) {}

// Rows of every kind in a 405 x 720 portrait frame over a mid-grey game background.
class CheatMenuScreenshot : public MenuFixture {
protected:
	void SetUp() override {
		MenuFixture::SetUp();
		m_Display = Engine::Testing::AttachTestDisplay(Engine::DisplayBackend::Offscreen, WIDTH, HEIGHT);
		if (m_Display == nullptr) {
			// Skipping leaves SetUp here, but googletest still calls TearDown, so TearDown has to
			// cope with a null display.
			GTEST_SKIP() << "No OpenGL context can be made on this machine";
		}
		Engine::Screen::Device().SetSize(WIDTH, HEIGHT);
		Engine::Camera& camera = Engine::SceneObject::Create("Camera").AddComponent<Engine::Camera>();
		camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
		// 0.5 comes out near 128 in each channel, the middle of the range IsBackground accepts.
		camera.SetBackgroundColor({0.5f, 0.5f, 0.5f, 1.0f});
		Write("Resources/Palettes/Autumn.json", "{}");
		Write("Resources/Palettes/DEMO_Neon.json", "{}");
		const std::string type = "Tarvo.Fixture.FixtureCheats";
		CheatRegistry::Register("Tarvo.Fixture", type, "Reset", Engine::Reflection::CheatAttribute("Reset tutorial"),
		                        &Nothing);
		CheatRegistry::Register("Tarvo.Fixture", type, "Unlock",
		                        Engine::Reflection::DoOnceCheatAttribute("Unlock everything"), &Nothing);
		CheatRegistry::Register(
		    "Tarvo.Fixture", type, "Pick",
		    Engine::Reflection::DropdownCheatAttribute("Pick palette", std::type_identity<Palette>{}, "Palettes", true),
		    &PickPalette);
		CheatRegistry::Register("Tarvo.Fixture", type, "Volume",
		                        Engine::Reflection::SliderCheatAttribute("Music volume", 0.5f, 0.0f, 1.0f, true),
		                        &SetVolume);
		// One selection and one toggle of the system's.
		const std::vector<std::function<void()>> system = SystemCheatRegistrations();
		// The indexes rely on the order of SystemCheatRegistrations, so a change to that list can
		// change which rows appear here.
		system[1]();
		system[8]();
	}
	void TearDown() override {
		// The renderer is detached first and the display released last, so the scene is torn down
		// while the display still exists.
		Engine::SceneRenderer::Detach();
		MenuFixture::TearDown();
		m_Display.reset();
	}
	Engine::RgbaImage RenderFrame() {
		// Black lies outside the range of IsBackground, so a frame the camera failed to clear
		// would not pass for the grey game.
		m_Display->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
		m_Loop->Step();
		m_Display->Present();
		return m_Display->ReadPixels();
	}

	std::unique_ptr<Engine::Display> m_Display;
};

// The bounds leave room for rounding around mid-grey while keeping out the dark panel and the blue
// buttons, so no pixel counts as two kinds.
bool IsBackground(const Rgba& p) {
	return p[0] > 110 && p[0] < 145 && p[1] > 110 && p[1] < 145 && p[2] > 110 && p[2] < 145;
}
bool IsPanel(const Rgba& p) {
	return p[0] < 40 && p[1] < 40 && p[2] < 50;
}
bool IsButtonBlue(const Rgba& p) {
	return p[2] > 170 && p[0] < 90 && p[1] > 80 && p[1] < 150;
}

template <typename Test> int Count(const Engine::RgbaImage& image, Test test) {
	int count = 0;
	for (int y = 0; y < image.Height; ++y) {
		for (int x = 0; x < image.Width; ++x) {
			count += test(Engine::Testing::PixelAt(image, x, y)) ? 1 : 0;
		}
	}
	return count;
}

TEST_F(CheatMenuScreenshot, TheOpenMenuCoversTheGameWithARowOfEachKind) {
	CheatMenuCanvas* menu = CreateCheatMenu();
	ASSERT_NE(menu, nullptr);
	// All 291600 pixels must be grey, so a single visible menu pixel fails the check.
	const Engine::RgbaImage closed = RenderFrame();
	// Closed, nothing of the menu shows, not even its hot-spot.
	EXPECT_EQ(Count(closed, IsBackground), WIDTH * HEIGHT);
	EXPECT_TRUE(closed.SavePng(::testing::TempDir() + "cheat_menu_closed.png"));

	menu->OnOpenMenu();
	Engine::RgbaImage open = RenderFrame();
	// Only the last of these frames is examined, which gives the menu time to settle after
	// opening.
	for (int frame = 0; frame < 10; ++frame) {
		open = RenderFrame();
	}
	// TempDir ends with a path separator, so the file name can be appended directly.
	const std::string path = ::testing::TempDir() + "cheat_menu_open.png";
	EXPECT_TRUE(open.SavePng(path)) << path;
	// The panel covers the game: below the six rows (the bottom 300 rows of pixels) it is all panel, and the rows'
	// buttons are drawn (about 20000 pixels of them).
	int panelBelowRows = 0;
	// Row 0 is the bottom of the picture, so this loop covers the lowest 300 of the 720 rows.
	for (int y = 0; y < 300; ++y) {
		for (int x = 0; x < WIDTH; ++x) {
			panelBelowRows += IsPanel(Engine::Testing::PixelAt(open, x, y)) ? 1 : 0;
		}
	}
	EXPECT_EQ(panelBelowRows, WIDTH * 300);
	// A point close to the left edge at mid-height shows that the panel reaches the side of the
	// screen and not just the area below the rows.
	EXPECT_TRUE(IsPanel(Engine::Testing::PixelAt(open, 3, HEIGHT / 2)));
	// The limit sits a quarter below the expected amount, so a small change of layout passes while
	// missing buttons do not.
	EXPECT_GT(Count(open, IsButtonBlue), 15000);
}
} // namespace
} // namespace Tarvo::Cheats::Testing
