/*
 * Opens a real SDL window display on SDL's offscreen driver and checks that a presented frame can
 * be read back and that platform events are pumped once. The driver is chosen through an
 * environment variable, which belongs to the whole process, so the fixture saves it before
 * creating the display and puts it back after destroying it. Where no OpenGL context can be made
 * the tests skip.
 */
#include "engine/render/Display.h"
#include "engine/testing/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {
using Engine::Display;
using Engine::DisplayBackend;

// SDL's own offscreen video driver gives a window backed by EGL, so the window backend runs without a screen.
class SdlOffscreenWindowTest : public ::testing::Test {
protected:
	void SetUp() override {
		const char* previous = std::getenv("SDL_VIDEODRIVER");
		// Copied into a string, because the pointer from getenv may stop being valid once setenv
		// changes the variable.
		m_Previous = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
		// Must come before the display is created, since SDL picks its video driver when its video
		// part starts.
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		Engine::DisplaySettings settings;
		settings.Backend = DisplayBackend::Window;
		settings.Width = 90;
		settings.Height = 160;
		Engine::Testing::LogCapture quiet;
		std::string failure;
		m_Display = Display::Create(settings, failure);
		if (m_Display == nullptr) {
			GTEST_SKIP() << "SDL's offscreen video driver gives no OpenGL context here: " << failure;
		}
	}

	void TearDown() override {
		m_Display.reset();
		if (m_Previous) {
			setenv("SDL_VIDEODRIVER", m_Previous->c_str(), 1);
		} else {
			// A variable that was not set before is removed rather than left empty, which is a
			// different state. This also runs after a skip, and the old value was saved by then.
			unsetenv("SDL_VIDEODRIVER");
		}
	}

	std::optional<std::string> m_Previous;
	std::unique_ptr<Display> m_Display;
};

TEST_F(SdlOffscreenWindowTest, PresentedFrameStaysReadable) {
	EXPECT_EQ(m_Display->Width(), 90);
	EXPECT_EQ(m_Display->Height(), 160);
	m_Display->BeginFrame({0.0f, 0.2f, 0.6f, 1.0f});
	m_Display->Present();
	// Read after Present, so the frame must outlive the buffer swap.
	const Engine::RgbaImage frame = m_Display->ReadPixels();
	// Four bytes a pixel. A smaller buffer ends the test before the last pixel is addressed.
	ASSERT_EQ(frame.Pixels.size(), 90u * 160u * 4u);
	const std::uint8_t* last = frame.At(89, 159);
	EXPECT_EQ(last[0], 0);
	// 0.2 * 255 = 51, and for blue 0.6 * 255 = 153.
	EXPECT_EQ(last[1], 51);
	EXPECT_EQ(last[2], 153);
}

TEST_F(SdlOffscreenWindowTest, PumpDrainsPlatformEventsOnce) {
	SDL_Event quit{};
	quit.type = SDL_QUIT;
	SDL_Event key{};
	key.key.type = SDL_KEYDOWN;
	key.key.keysym.sym = SDLK_AC_BACK;
	SDL_Event press{};
	press.button.type = SDL_MOUSEBUTTONDOWN;
	press.button.button = SDL_BUTTON_LEFT;
	press.button.x = 30;
	press.button.y = 0;
	(void)m_Display->PumpEvents(); // whatever the driver queued when the window opened
	// SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
	// number on failure, so the test goes on only with all three in the queue.
	ASSERT_EQ(SDL_PushEvent(&key), 1);
	ASSERT_EQ(SDL_PushEvent(&press), 1);
	ASSERT_EQ(SDL_PushEvent(&quit), 1);

	const Engine::DisplayEvents events = m_Display->PumpEvents();
	EXPECT_TRUE(events.Has(Engine::LifecycleEvent::QuitRequested));
	// Keys and pointers share one list, in the order they were pushed.
	ASSERT_EQ(events.Input.size(), 2u);
	EXPECT_EQ(events.Input[0].Type, Engine::InputEventType::KeyDown);
	EXPECT_EQ(events.Input[0].Key, Engine::KeyCode::Escape);
	EXPECT_EQ(events.Input[1].Type, Engine::InputEventType::PointerDown);
	EXPECT_EQ(events.Input[1].Source, Engine::PointerSource::Mouse);
	EXPECT_FLOAT_EQ(events.Input[1].Position.x, 30.0f);
	// The press was on the window's top row, and y is counted from the bottom: 160 - 1 - 0 = 159.
	EXPECT_FLOAT_EQ(events.Input[1].Position.y, 159.0f);

	const Engine::DisplayEvents later = m_Display->PumpEvents();
	// A second pump finds nothing, so the first one took the events out of the queue.
	EXPECT_TRUE(later.Lifecycle.empty() && later.Input.empty());
}
} // namespace
