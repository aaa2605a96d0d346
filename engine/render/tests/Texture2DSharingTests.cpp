/*
 * Checks that pixels published by Apply stay separate from later writes and from copies of the
 * texture, and that the static precision conversion agrees with a real store and read. Each
 * expectation reads either the applied pixels or the working ones, so the order of SetPixel, Apply
 * and copy decides what it sees.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {
TEST(Texture2DSharing, AppliedPixelsStayAsAppliedWhateverIsWrittenLaterOrToACopy) {
	Texture2D texture(2, 2, TextureFormat::RGB24, false);
	ASSERT_EQ(texture.AppliedPixels().size(), 4u);
	EXPECT_EQ(texture.AppliedPixels()[3], (Color{0.0f, 0.0f, 0.0f, 1.0f})) << "before any Apply: the format's clear";

	texture.SetPixel(1, 1, Color::red);
	texture.Apply(false);
	texture.SetPixel(1, 1, Color::green);
	EXPECT_EQ(texture.AppliedPixels()[3], Color::red);
	EXPECT_EQ(texture.PixelView()[3], Color::green);

	Texture2D copy = texture;
	copy.PixelWriteView()[0] = Color::blue;
	EXPECT_EQ(texture.PixelView()[0], (Color{0.0f, 0.0f, 0.0f, 1.0f})) << "a copy writes its own pixels";
	EXPECT_EQ(copy.AppliedPixels()[3], Color::red);
	copy.Apply(false);
	EXPECT_EQ(copy.AppliedPixels()[0], Color::blue);
	EXPECT_EQ(texture.AppliedPixels()[0], (Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(Texture2DSharing, FormatPrecisionMatchesWhatATextureStores) {
	const Color odd{0.3f, 0.7001f, 1.4f, 0.2f};
	for (const TextureFormat format : {TextureFormat::Alpha8, TextureFormat::RGB24, TextureFormat::RGBA32,
	                                   TextureFormat::RHalf, TextureFormat::RGBAFloat}) {
		SCOPED_TRACE(static_cast<int>(format));
		Texture2D texture(1, 1, format, false);
		texture.SetPixel(0, 0, odd);
		EXPECT_EQ(Texture2D::AtFormatPrecision(format, odd), texture.GetPixel(0, 0));
	}
	// By hand: 0.3 * 255 is 76.5 and rounds to 77, 0.7001 * 255 is about 178.53 and rounds to 179,
	// 1.4 is clamped to 1, and alpha becomes 1 because RGB24 stores none.
	EXPECT_EQ(Texture2D::AtFormatPrecision(TextureFormat::RGB24, odd),
	          (Color{77.0f / 255.0f, 179.0f / 255.0f, 1.0f, 1.0f}));
}
} // namespace
} // namespace Engine
