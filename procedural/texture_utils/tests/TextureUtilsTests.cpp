/*
 * Checks border detection, grey and channel maps, and Sobel gradients on tiny float textures whose
 * results can be worked out by hand. Textures are filled with one colour or written pixel by
 * pixel. OnRing describes the outer ring separately from the code under test and supplies the
 * expectations for both the borders and the gradients.
 */
#include "procedural/texture_utils/TextureUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
using Engine::Color;
using Engine::Texture2D;
using Engine::TextureFormat;
using Engine::Vector2Int;
using Tarvo::EngineExtensions::Grid;
using Tarvo::TextureUtility::BoolMap;
using Tarvo::TextureUtility::TextureUtils;

// Goes through FillTextureWithColor, so a broken fill would fail these tests too.
Texture2D Filled(const int width, const int height, const Color& color) {
	Texture2D texture(width, height, TextureFormat::RGBAFloat, false);
	TextureUtils::FillTextureWithColor(texture, color, false);
	return texture;
}

bool OnRing(const int x, const int y, const int width, const int height) {
	return x == 0 || y == 0 || x == width - 1 || y == height - 1;
}

// A 5x4 texture has 20 pixels, 3 * 2 of them inside, which leaves a ring of 14. The ring is
// gathered row by row, so the last comparison also checks the order of the list.
TEST(TextureUtilsBorders, AnOpaqueTextureMarksAndListsExactlyItsOuterRing) {
	const Texture2D opaque = Filled(5, 4, Color::white);
	BoolMap mask;
	TextureUtils::GetTextureBordersAsMask(opaque, mask);
	std::vector<Vector2Int> ring;
	for (int y = 0; y < 4; ++y) {
		for (int x = 0; x < 5; ++x) {
			SCOPED_TRACE(testing::Message() << x << ", " << y);
			EXPECT_EQ(mask[x][y], OnRing(x, y, 5, 4));
			if (OnRing(x, y, 5, 4)) {
				ring.push_back({x, y});
			}
		}
	}
	const std::vector<Vector2Int> listed = TextureUtils::GetBorderPixels(opaque);
	// Fatal, because std::equal reads as many elements from ring as listed has.
	ASSERT_EQ(listed.size(), ring.size());
	EXPECT_TRUE(std::equal(listed.begin(), listed.end(), ring.begin()));
}

TEST(TextureUtilsBorders, AHoleMarksTheOpaquePixelsAroundItAndIsListedItself) {
	// 5x5 opaque with a transparent centre: the centre's diagonal neighbours see it, the centre is not visible.
	Texture2D texture = Filled(5, 5, Color::white);
	texture.SetPixel(2, 2, Color::clear);
	BoolMap mask;
	TextureUtils::GetTextureBordersAsMask(texture, mask);
	EXPECT_TRUE(mask[1][1]);
	EXPECT_TRUE(mask[3][3]);
	// Pixel (2, 1) touches the hole only with its side. Its diagonals (1, 0), (3, 0), (1, 2) and
	// (3, 2) are all opaque, and it is not on the outer edge.
	EXPECT_FALSE(mask[2][1]) << "only diagonal neighbours count";
	EXPECT_FALSE(mask[2][2]) << "a transparent pixel is never marked";
	const std::vector<Vector2Int> listed = TextureUtils::GetBorderPixels(texture);
	// The ring (16) and the inner 3x3 whose windows all hold the hole (9).
	EXPECT_EQ(listed.size(), 25u);
}

TEST(TextureUtilsMaps, GreyIsBt601AndChannelsReadOneComponentOrNothing) {
	Texture2D texture(2, 2, TextureFormat::RGBAFloat, false);
	// Four different values, so reading the wrong component cannot pass unnoticed.
	texture.SetPixel(1, 0, {1.0f, 0.5f, 0.25f, 0.75f});
	Grid grey;
	TextureUtils::ComputeIntensityFromTexture(texture, grey);
	EXPECT_NEAR(grey.at(1, 0), 0.299f + 0.587f * 0.5f + 0.114f * 0.25f, 1e-6f);
	EXPECT_EQ(grey.at(0, 1), 0.0f);

	Grid block;
	// The rectangle covers the right column, so block cell (0, 0) is texture pixel (1, 0).
	TextureUtils::ComputeIntensityFromTexture(texture, block, {1, 0, 1, 2});
	ASSERT_EQ(block.GetLength(0), 1);
	ASSERT_EQ(block.GetLength(1), 2);
	EXPECT_NEAR(block.at(0, 0), grey.at(1, 0), 1e-6f);

	const struct Case {
		// Held as an int so that 4 and -1, outside the enum, can be cast and tried; both must read
		// as 0.
		int Channel;
		float Expected;
	} cases[] = {{0, 1.0f}, {1, 0.5f}, {2, 0.25f}, {3, 0.75f}, {4, 0.0f}, {-1, 0.0f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.Channel);
		const auto channel = static_cast<TextureUtils::Channel>(c.Channel);
		std::vector<float> flat;
		TextureUtils::ComputeChannelIntensityFromTexture(texture, channel, flat);
		ASSERT_EQ(flat.size(), 4u);
		EXPECT_EQ(flat[1], c.Expected);
		Grid map;
		TextureUtils::ComputeChannelIntensityFromTexture(texture, channel, map);
		EXPECT_EQ(map.at(1, 0), c.Expected);
	}
}

TEST(TextureUtilsSobel, AStepEdgeWorkedByHand) {
	// Columns 0-1 black, 2-4 white, 5 rows. With p along x, the vertical mask's last row (1, 2, 1) weighs the
	// column right of the pixel, so on both sides of the step gy = 1 + 2 + 1 = 4 and gx = 0.
	Texture2D texture(5, 5, TextureFormat::RGBAFloat, false);
	for (int y = 0; y < 5; ++y) {
		for (int x = 2; x < 5; ++x) {
			texture.SetPixel(x, y, Color::white);
		}
	}
	Grid grey;
	TextureUtils::ComputeIntensityFromTexture(texture, grey);
	// Starting from -1 shows that the call writes both outputs, even where the result is 0.
	float gx = -1.0f;
	float gy = -1.0f;
	TextureUtils::ComputeSobelDerivativeAtPixel(grey, 1, 2, gx, gy);
	EXPECT_NEAR(gx, 0.0f, 1e-5f);
	EXPECT_NEAR(gy, 4.0f, 1e-5f);
	Grid gradient;
	TextureUtils::ComputeTextureGradient(texture, gradient);
	// Around column 3 both neighbouring columns are white, so -4 and +4 cancel. Columns 0 and 4
	// are on the ring, where no gradient is computed.
	const float expectedColumn[5] = {0.0f, 4.0f, 4.0f, 0.0f, 0.0f};
	for (int y = 0; y < 5; ++y) {
		for (int x = 0; x < 5; ++x) {
			SCOPED_TRACE(testing::Message() << x << ", " << y);
			EXPECT_NEAR(gradient.at(x, y), OnRing(x, y, 5, 5) ? 0.0f : expectedColumn[x], 1e-5f);
		}
	}
	Grid channelGradient;
	// For black and white pixels red equals grey, so the step again gives 4.
	TextureUtils::ComputeTextureChannelGradient(texture, TextureUtils::Channel::R, channelGradient);
	EXPECT_NEAR(channelGradient.at(2, 2), 4.0f, 1e-5f);

	// The only pixel is an edge pixel, so the result is 0 without a window being taken.
	const Texture2D single = Filled(1, 1, Color::white);
	Grid tiny;
	TextureUtils::ComputeIntensityFromTexture(single, tiny);
	EXPECT_EQ(TextureUtils::ComputeSobelDerivativeAtPixel(tiny, 0, 0), 0.0f);
}
} // namespace
