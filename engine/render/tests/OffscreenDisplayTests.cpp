/*
 * Checks the display that renders with OpenGL but without a window, by clearing frames to known
 * colours and reading their pixels back. Each test follows the same path: BeginFrame, optional
 * drawing with plain OpenGL calls, Present, then ReadPixels. The fixture makes a new display for
 * each test and skips where no context can be created. OpenGL counts rows from the bottom while
 * the images start at the top, which the tests with a half red frame pin down.
 */
#include "engine/render/Display.h"
#include "engine/testing/LogCapture.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace {
using Engine::ClearColour;
using Engine::Display;
using Engine::DisplayBackend;
using Engine::RgbaImage;
using Bytes = std::array<std::uint8_t, 4>;

// Width and height differ, so a mix-up of the two shows as a wrong size or count.
constexpr int WIDTH = 48;
constexpr int HEIGHT = 80;
constexpr ClearColour RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr ClearColour BLUE{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Bytes RED_BYTES{255, 0, 0, 255};
constexpr Bytes BLUE_BYTES{0, 0, 255, 255};

Bytes PixelAt(const RgbaImage& image, const int x, const int y) {
	const std::uint8_t* pixel = image.At(x, y);
	return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Comparing this count with the full area proves that every pixel matches, and comparing it with
// half the area proves that nothing spilled over.
int CountPixels(const RgbaImage& image, const Bytes& bytes) {
	int count = 0;
	for (int y = 0; y < image.Height; ++y) {
		for (int x = 0; x < image.Width; ++x) {
			count += PixelAt(image, x, y) == bytes ? 1 : 0;
		}
	}
	return count;
}

std::unique_ptr<Display> MakeOffscreen(const int width, const int height) {
	Engine::DisplaySettings settings;
	settings.Backend = DisplayBackend::Offscreen;
	settings.Width = width;
	settings.Height = height;
	// Captures what is logged while the display is created, up to the end of this function. A
	// machine without OpenGL gives null here, which the fixture turns into a skip.
	Engine::Testing::LogCapture quiet;
	return Display::Create(settings);
}

class OffscreenDisplayTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_Display = MakeOffscreen(WIDTH, HEIGHT);
		if (m_Display == nullptr) {
			GTEST_SKIP() << "No OpenGL context can be made on this machine (EGL surfaceless and device platforms)";
		}
	}

	// The upper half red over a blue frame, drawn straight into the frame the display began.
	void DrawRedTopHalf() const {
		m_Display->BeginFrame(BLUE);
		// A clear respects the scissor box, so this paints half the frame without needing a shader
		// or any geometry.
		glEnable(GL_SCISSOR_TEST);
		// The box starts at its lower left corner, so y = 40 with a height of 40 covers the upper
		// half.
		glScissor(0, HEIGHT / 2, WIDTH, HEIGHT / 2);
		glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
		glClear(GL_COLOR_BUFFER_BIT);
		// Left on, the box would also clip later clears made in this context.
		glDisable(GL_SCISSOR_TEST);
		m_Display->Present();
	}

	std::unique_ptr<Display> m_Display;
};

TEST_F(OffscreenDisplayTest, HasTheChosenSizeAndACoreContext) {
	EXPECT_EQ(m_Display->Backend(), DisplayBackend::Offscreen);
	EXPECT_EQ(m_Display->Width(), WIDTH);
	EXPECT_EQ(m_Display->Height(), HEIGHT);
	const Engine::GraphicsVersion version = m_Display->Graphics();
	// The version becomes one number, so 3.3 counts as 33 and anything newer passes too.
	EXPECT_GE(version.Major * 10 + version.Minor, 33);
	EXPECT_FLOAT_EQ(m_Display->Dpi(), 160.0f);
}

TEST_F(OffscreenDisplayTest, ReadsBackTheClearColourInEveryPixel) {
	// The bytes are the colour times 255: an alpha of 0.4 gives 102. Values outside 0 to 1 stop at
	// the ends, -1 at 0 and 2 at 255, instead of wrapping around.
	const struct Case {
		const char* Name;
		ClearColour Colour;
		Bytes Expected;
	} cases[] = {
	    {"opaque", {0.2f, 0.6f, 1.0f, 1.0f}, {51, 153, 255, 255}},
	    {"translucent", {1.0f, 0.0f, 0.0f, 0.4f}, {255, 0, 0, 102}},
	    {"out of range is clamped", {-1.0f, 2.0f, 0.0f, 1.0f}, {0, 255, 0, 255}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Name);
		m_Display->BeginFrame(c.Colour);
		m_Display->Present();
		const RgbaImage frame = m_Display->ReadPixels();
		ASSERT_EQ(frame.Width, WIDTH);
		ASSERT_EQ(frame.Height, HEIGHT);
		EXPECT_EQ(CountPixels(frame, c.Expected), WIDTH * HEIGHT);
	}
}

TEST_F(OffscreenDisplayTest, ReadsTheTopRowFirst) {
	DrawRedTopHalf();
	const RgbaImage frame = m_Display->ReadPixels();
	EXPECT_EQ(PixelAt(frame, 0, 0), RED_BYTES);
	// Rows 0 to 39 are red and 40 to 79 blue. Testing both sides of the border and opposite
	// corners catches a flipped image as well as one shifted by a row.
	EXPECT_EQ(PixelAt(frame, WIDTH - 1, HEIGHT / 2 - 1), RED_BYTES);
	EXPECT_EQ(PixelAt(frame, 0, HEIGHT / 2), BLUE_BYTES);
	EXPECT_EQ(PixelAt(frame, WIDTH - 1, HEIGHT - 1), BLUE_BYTES);
	EXPECT_EQ(CountPixels(frame, RED_BYTES), WIDTH * HEIGHT / 2);
}

TEST_F(OffscreenDisplayTest, SavedPngReadsBackAsTheFrame) {
	DrawRedTopHalf();
	const RgbaImage frame = m_Display->ReadPixels();
	const std::string path = ::testing::TempDir() + "brenk_offscreen_frame.png";
	ASSERT_TRUE(frame.SavePng(path));

	int width = 0;
	int height = 0;
	int channels = 0;
	// Asks for four channels so that the loaded bytes have the same layout as the frame and can be
	// compared directly.
	stbi_uc* loaded = stbi_load(path.c_str(), &width, &height, &channels, 4);
	ASSERT_NE(loaded, nullptr);
	// The pixels are copied into the image, 48 * 80 * 4 = 15360 bytes, before stb_image's buffer
	// is freed on the next line.
	const RgbaImage png{width, height, std::vector<std::uint8_t>(loaded, loaded + width * height * 4)};
	stbi_image_free(loaded);
	EXPECT_EQ(png.Width, WIDTH);
	EXPECT_EQ(png.Height, HEIGHT);
	EXPECT_EQ(png.Pixels, frame.Pixels);
	EXPECT_EQ(PixelAt(png, 0, 0), RED_BYTES);
}

TEST_F(OffscreenDisplayTest, TwoDisplaysKeepTheirOwnFrames) {
	const std::unique_ptr<Display> other = MakeOffscreen(8, 6);
	ASSERT_NE(other, nullptr);
	// Both frames are begun before either is presented, so the calls alternate between the
	// displays. Each display has to switch back to its own frame, or one colour would land in the
	// other's image.
	m_Display->BeginFrame(RED);
	other->BeginFrame(BLUE);
	m_Display->Present();
	other->Present();
	EXPECT_EQ(CountPixels(m_Display->ReadPixels(), RED_BYTES), WIDTH * HEIGHT);
	// The second display has another size, so reading the wrong frame would show in the count as
	// well as in the colour.
	EXPECT_EQ(CountPixels(other->ReadPixels(), BLUE_BYTES), 8 * 6);
}
} // namespace
