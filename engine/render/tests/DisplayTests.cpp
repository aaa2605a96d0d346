/*
 * Checks how displays are created and refused, what a Null display shows, and how an image is
 * saved as PNG. Most cases capture the log, because a refusal has to be explained there exactly
 * once. The window case forces SDL's dummy driver through an environment variable and puts the old
 * value back at the end, since later tests in the process share it.
 */
#include "engine/render/Display.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
using Engine::ClearColour;
using Engine::Display;
using Engine::DisplayBackend;
using Engine::DisplaySettings;
using Engine::LogType;
using Engine::RgbaImage;
using Bytes = std::array<std::uint8_t, 4>;

// Copies the four bytes into an array so that pixels can be compared as a whole.
Bytes PixelAt(const RgbaImage& image, const int x, const int y) {
	const std::uint8_t* pixel = image.At(x, y);
	return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// The first pixel that differs, or -1 when every pixel has the expected bytes.
int FirstPixelNotEqual(const RgbaImage& image, const Bytes& expected) {
	for (int y = 0; y < image.Height; ++y) {
		for (int x = 0; x < image.Width; ++x) {
			if (PixelAt(image, x, y) != expected) {
				// The position counts along the rows: (2, 1) in an image 6 pixels wide gives 1 * 6
				// + 2 = 8, so a failure tells where the first wrong pixel is.
				return y * image.Width + x;
			}
		}
	}
	return -1;
}

DisplaySettings SettingsFor(const DisplayBackend backend, const int width, const int height) {
	DisplaySettings settings;
	settings.Backend = backend;
	settings.Width = width;
	settings.Height = height;
	return settings;
}

TEST(NullDisplay, FramesAreTheirClearColourWithoutAnyGraphics) {
	// The capture has to exist before the display, because the dpi warning is logged during
	// creation.
	Engine::Testing::LogCapture log;
	const std::unique_ptr<Display> display = Display::Create(SettingsFor(DisplayBackend::Null, 6, 4));
	ASSERT_NE(display, nullptr);
	EXPECT_EQ(display->Backend(), DisplayBackend::Null);
	EXPECT_EQ(display->Graphics().Major, 0);
	EXPECT_FLOAT_EQ(display->Dpi(), 160.0f);
	EXPECT_EQ(log.Count(LogType::Warning, "[Render] Screen dpi unknown (null display), using 160"), 1);

	display->BeginFrame({0.2f, 0.6f, 1.0f, 1.0f});
	display->Present();
	const RgbaImage frame = display->ReadPixels();
	ASSERT_EQ(frame.Width, 6);
	ASSERT_EQ(frame.Height, 4);
	ASSERT_EQ(frame.Pixels.size(), 6u * 4u * 4u);
	// 0.2 * 255 = 51 and 0.6 * 255 = 153 exactly.
	EXPECT_EQ(FirstPixelNotEqual(frame, {51, 153, 255, 255}), -1);

	const Engine::DisplayEvents events = display->PumpEvents();
	EXPECT_TRUE(events.Lifecycle.empty() && events.Input.empty());
}

TEST(DisplayCreate, RejectsASizeWithoutPixels) {
	const struct Case {
		const char* Name;
		DisplayBackend Backend;
		int Width;
		int Height;
	} cases[] = {
	    {"null, no width", DisplayBackend::Null, 0, 720},
	    {"null, negative height", DisplayBackend::Null, 405, -1},
	    {"offscreen, no height", DisplayBackend::Offscreen, 405, 0},
	    {"window, negative width", DisplayBackend::Window, -405, 720},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		Engine::Testing::LogCapture log;
		// The size is refused with the same message for all three backends, so these cases do not
		// depend on a screen or on OpenGL being there.
		EXPECT_EQ(Display::Create(SettingsFor(c.Backend, c.Width, c.Height)), nullptr);
		EXPECT_EQ(log.CountContaining(LogType::Error, "[Render] Display size must be positive"), 1);
	}
}

TEST(WindowDisplay, WithoutVideoGivesNoDisplayAndSaysWhy) {
	// SDL's dummy driver has no OpenGL, as on a machine without a screen.
	const char* previous = std::getenv("SDL_VIDEODRIVER");
	// The value is copied because the pointer from getenv may no longer be valid once setenv has
	// changed the variable.
	const std::string kept = previous != nullptr ? previous : "";
	setenv("SDL_VIDEODRIVER", "dummy", 1);
	Engine::Testing::LogCapture log;
	std::string failure;
	// This overload hands the reason to the caller and leaves the log empty. The one without the
	// string, called below, logs the same reason as a single error.
	EXPECT_EQ(Display::Create(SettingsFor(DisplayBackend::Window, 405, 720), failure), nullptr);
	// Searching backwards from position 0 can match at the very start or not at all, so this tests
	// for a prefix; the rest of the text comes from the system.
	EXPECT_EQ(failure.rfind("Could not open a window: ", 0), 0u) << failure;
	EXPECT_TRUE(log.Entries().empty());
	EXPECT_EQ(Display::Create(SettingsFor(DisplayBackend::Window, 405, 720)), nullptr);
	EXPECT_EQ(log.Entries().size(), 1u);
	EXPECT_EQ(log.Count(LogType::Error, "[Render] " + failure), 1);
	// A variable that was not set before is removed, not set to an empty text, because SDL could
	// see a difference between the two.
	if (previous != nullptr) {
		setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
	} else {
		unsetenv("SDL_VIDEODRIVER");
	}
}

TEST(RgbaImage, SavedPngIsWrittenAndRefusedWithoutPixels) {
	const std::string directory = ::testing::TempDir();
	// The short case claims 2 x 2 pixels, which need 16 bytes, but holds 4. Saving has to notice
	// this before reading past the end of the data.
	const struct Case {
		const char* Name;
		RgbaImage Image;
		std::string Path;
		bool Saved;
	} cases[] = {
	    {"two by one", {2, 1, {1, 2, 3, 4, 5, 6, 7, 8}}, directory + "brenk_two_by_one.png", true},
	    {"empty", {}, directory + "brenk_empty.png", false},
	    {"fewer bytes than pixels", {2, 2, {1, 2, 3, 4}}, directory + "brenk_short.png", false},
	    {"folder that does not exist", {1, 1, {1, 2, 3, 4}}, directory + "no/such/folder/shot.png", false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		// A file left by an earlier run would make the check below pass or fail for the wrong
		// reason, so it is removed first.
		std::remove(c.Path.c_str());
		Engine::Testing::LogCapture log;
		EXPECT_EQ(c.Image.SavePng(c.Path), c.Saved);
		std::FILE* file = std::fopen(c.Path.c_str(), "rb");
		EXPECT_EQ(file != nullptr, c.Saved);
		if (file != nullptr) {
			std::fclose(file);
		}
		EXPECT_EQ(log.Entries().size(), c.Saved ? 0u : 1u);
	}
}
} // namespace
