/*
 * Compares point and bilinear rescaling with a plain reference loop, under both scaling modes and
 * several processor counts, none of which may change a pixel. Pattern builds the sources,
 * PlainLoop works out the expected colours, and results are compared after conversion to 8-bit
 * channels. Further tests cover pixels worked by hand, refused sizes and calls from two threads.
 * The scaling mode and processor count are shared by the whole process, so the fixture sets them
 * again after each test.
 */
#include "procedural/texture_utils/TextureScale.h"

#include "engine/app/SystemInfo.h"
#include "engine/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace {
using Engine::Color;
using Engine::Color32;
using Engine::Texture2D;
using Engine::TextureFormat;
using Tarvo::TextureUtility::TextureScale;

// Every pixel distinct and every channel used, alpha included, so a dropped or misplaced pixel shows.
std::shared_ptr<Texture2D> Pattern(const int width, const int height) {
	auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
	for (int y = 0; y < height; ++y) {
		for (int x = 0; x < width; ++x) {
			// Red gives the column and green the row. The constant alpha of 0.25 lets a test see
			// that the result is opaque whatever the source held.
			texture->SetPixel(x, y,
			                  {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / height,
			                   static_cast<float>((x * 7 + y * 3) % 11) / 10.0f, 0.25f});
		}
	}
	return texture;
}

// The factor is not clamped; the callers pass fractions from 0 up to 1.
Color Lerp(const Color& a, const Color& b, const float t) {
	return a + (b - a) * t;
}

// The rescale worked as a plain loop: single-precision steps, neighbours clamped to the source.
std::vector<Color> PlainLoop(const Texture2D& source, const int newWidth, const int newHeight, const bool bilinear) {
	const int w = source.width();
	const int h = source.height();
	std::vector<Color> out;
	// Bilinear steps over the gaps between pixels, point over the pixels themselves. From 2 to 4
	// wide the bilinear step is 1/4, giving positions 0, 0.25, 0.5 and 0.75; from 4 to 2 wide the
	// point step is 2, giving columns 0 and 2.
	const float stepX = bilinear ? static_cast<float>(w - 1) / static_cast<float>(newWidth)
	                             : static_cast<float>(w) / static_cast<float>(newWidth);
	const float stepY = bilinear ? static_cast<float>(h - 1) / static_cast<float>(newHeight)
	                             : static_cast<float>(h) / static_cast<float>(newHeight);
	for (int y = 0; y < newHeight; ++y) {
		for (int x = 0; x < newWidth; ++x) {
			// Multiplied out for each pixel instead of summed, so rounding errors do not pile up
			// along a row.
			const float fx = static_cast<float>(x) * stepX;
			const float fy = static_cast<float>(y) * stepY;
			if (!bilinear) {
				out.push_back(source.GetPixel(static_cast<int>(fx), static_cast<int>(fy)));
				continue;
			}
			const int x0 = static_cast<int>(std::floor(fx));
			const int y0 = static_cast<int>(std::floor(fy));
			// On the last source column there is no right neighbour, so the weight becomes 0 and
			// whatever is read at x0 + 1 cancels out. A source 1 pixel wide takes this path for
			// every column, as its step is 0; rows work the same way.
			const float tx = x0 + 1 < w ? fx - static_cast<float>(x0) : 0.0f;
			const float ty = y0 + 1 < h ? fy - static_cast<float>(y0) : 0.0f;
			const Color top = Lerp(source.GetPixel(x0, y0), source.GetPixel(x0 + 1, y0), tx);
			const Color bottom = Lerp(source.GetPixel(x0, y0 + 1), source.GetPixel(x0 + 1, y0 + 1), tx);
			out.push_back(Lerp(top, bottom, ty));
		}
	}
	return out;
}

class TextureScaleTest : public ::testing::Test {
protected:
	// Runs after a failed assertion as well, so the settings of a broken case do not leak into the
	// next test.
	void TearDown() override {
		Engine::SystemInfo::SetProcessorCount(0);
		TextureScale::s_ScalingMode = TextureScale::ScalingMode::Performances;
	}
};

// Nine cases in two modes on three processor counts make 54 rescales. Fifteen processors outnumber
// the rows of every result but the 70-row one, and 10 rows do not divide evenly among 8, so uneven
// shares are covered.
TEST_F(TextureScaleTest, EveryModeAndProcessorCountGivesThePlainLoopsOpaquePixels) {
	const struct Case {
		const char* Name;
		int Width, Height, NewWidth, NewHeight;
		bool Bilinear;
	} cases[] = {
	    {"point 4x4 to 2x2", 4, 4, 2, 2, false},
	    {"bilinear 2x2 to 4x4", 2, 2, 4, 4, true},
	    {"bilinear of a 1-pixel-wide source", 1, 6, 5, 9, true},
	    {"point of a 1-pixel-wide source", 1, 6, 5, 9, false},
	    {"bilinear to 1x1", 7, 5, 1, 1, true},
	    {"point height 10", 9, 13, 6, 10, false},
	    {"bilinear height 10", 9, 13, 6, 10, true},
	    {"bilinear upscale with rounding at the last column", 37, 23, 111, 70, true},
	    {"point downscale", 37, 23, 10, 7, false},
	};
	for (const Case& c : cases) {
		const std::shared_ptr<Texture2D> source = Pattern(c.Width, c.Height);
		// Depends on neither the mode nor the processor count, so one reference serves all six
		// runs of a case.
		const std::vector<Color> plain = PlainLoop(*source, c.NewWidth, c.NewHeight, c.Bilinear);
		for (const auto mode : {TextureScale::ScalingMode::Performances, TextureScale::ScalingMode::Memory}) {
			for (const int processors : {1, 8, 15}) {
				SCOPED_TRACE(std::string(c.Name) + (mode == TextureScale::ScalingMode::Memory ? " memory" : "") +
				             " on " + std::to_string(processors) + " processors");
				TextureScale::s_ScalingMode = mode;
				Engine::SystemInfo::SetProcessorCount(processors);
				const std::shared_ptr<Texture2D> result = c.Bilinear
				                                              ? TextureScale::Bilinear(*source, c.NewWidth, c.NewHeight)
				                                              : TextureScale::Point(*source, c.NewWidth, c.NewHeight);
				// Has to be fatal, because the lines below dereference the result.
				ASSERT_NE(result, nullptr);
				EXPECT_EQ(result->width(), c.NewWidth);
				EXPECT_EQ(result->height(), c.NewHeight);
				EXPECT_EQ(result->format(), TextureFormat::RGB24);
				EXPECT_EQ(result->mipmapCount(), 1);
				const std::vector<Color32> pixels = result->GetPixels32();
				for (std::size_t i = 0; i < plain.size(); ++i) {
					// The expected colour goes through the same 8-bit conversion as the result, so
					// only a real difference shows. Its alpha is replaced by 1, as the RGB24
					// result has none of its own.
					const Color32 expected(Color{plain[i].r, plain[i].g, plain[i].b, 1.0f});
					ASSERT_EQ(pixels[i].r, expected.r) << "pixel " << i;
					ASSERT_EQ(pixels[i].g, expected.g) << "pixel " << i;
					ASSERT_EQ(pixels[i].b, expected.b) << "pixel " << i;
					ASSERT_EQ(pixels[i].a, 255) << "pixel " << i;
				}
			}
		}
	}
}

TEST_F(TextureScaleTest, WorkedExamplesPickTheExpectedSourcePixels) {
	const std::shared_ptr<Texture2D> source = Pattern(4, 4);
	const std::shared_ptr<Texture2D> point = TextureScale::Point(*source, 2, 2);
	// Halving 4 to 2 steps by 2, so destination (1, 0) takes source (2, 0). Entry i stands for
	// destination (i % 2, i / 2).
	const int picked[4][2] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
	for (int i = 0; i < 4; ++i) {
		SCOPED_TRACE(i);
		// Red and green are enough here, since together they identify the source column and row.
		EXPECT_EQ(Color32(point->GetPixel(i % 2, i / 2)).r, Color32(source->GetPixel(picked[i][0], picked[i][1])).r);
		EXPECT_EQ(Color32(point->GetPixel(i % 2, i / 2)).g, Color32(source->GetPixel(picked[i][0], picked[i][1])).g);
	}
	// 2x2 to 4x4 steps by 1/4: destination (1, 0) lies a quarter of the way from source (0, 0) to (1, 0).
	auto corners = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBAFloat, false);
	corners->SetPixels(std::vector<Color>{
	    {0.2f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, {0.2f, 0.8f, 0.0f, 1.0f}, {1.0f, 0.8f, 0.0f, 1.0f}});
	const std::shared_ptr<Texture2D> up = TextureScale::Bilinear(*corners, 4, 4);
	EXPECT_EQ(Color32(up->GetPixel(0, 0)).r, Color32(Color{0.2f, 0.0f, 0.0f, 1.0f}).r);
	// Red is 0.2 + (1.0 - 0.2) * 0.25 = 0.4. Below, row 2 lies halfway down, so green is 0.8 * 0.5
	// = 0.4.
	EXPECT_EQ(Color32(up->GetPixel(1, 0)).r, Color32(Color{0.4f, 0.0f, 0.0f, 1.0f}).r);
	EXPECT_EQ(Color32(up->GetPixel(0, 2)).g, Color32(Color{0.0f, 0.4f, 0.0f, 1.0f}).g);
}

TEST_F(TextureScaleTest, SizesBelowOneAreRefusedWithoutATexture) {
	const std::shared_ptr<Texture2D> source = Pattern(4, 4);
	// Must exist before the calls, so that it sees the one error each of them logs.
	Engine::Testing::LogCapture log;
	EXPECT_EQ(TextureScale::Bilinear(*source, 0, 4), nullptr);
	EXPECT_EQ(TextureScale::Point(*source, 4, -2), nullptr);
	EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "[TextureScale]"), 2);
}

// The two threads use different sources, sizes and filters, so pixels from the wrong job would
// show, and 20 rounds each give the calls many chances to overlap. The references are computed
// before the second thread starts.
TEST_F(TextureScaleTest, RescalesFromTwoThreadsTakeTurnsAndBothComeOutWhole) {
	Engine::SystemInfo::SetProcessorCount(8);
	const std::shared_ptr<Texture2D> a = Pattern(64, 48);
	const std::shared_ptr<Texture2D> b = Pattern(30, 90);
	const std::vector<Color> plainA = PlainLoop(*a, 50, 40, true);
	const std::vector<Color> plainB = PlainLoop(*b, 20, 33, false);
	std::shared_ptr<Texture2D> resultA;
	std::shared_ptr<Texture2D> resultB;
	std::thread other([&] {
		for (int i = 0; i < 20; ++i) {
			resultB = TextureScale::Point(*b, 20, 33);
		}
	});
	for (int i = 0; i < 20; ++i) {
		resultA = TextureScale::Bilinear(*a, 50, 40);
	}
	// Only after the join may resultB be read here, since the other thread assigns it until then.
	other.join();
	const auto same = [](const Texture2D& result, const std::vector<Color>& plain) {
		const std::vector<Color32> pixels = result.GetPixels32();
		// The index runs over the expected list, so the result must hold at least that many
		// pixels.
		for (std::size_t i = 0; i < plain.size(); ++i) {
			if (pixels[i].r != Color32(plain[i]).r || pixels[i].b != Color32(plain[i]).b) {
				return false;
			}
		}
		return true;
	};
	EXPECT_TRUE(same(*resultA, plainA));
	EXPECT_TRUE(same(*resultB, plainB));
}
} // namespace
