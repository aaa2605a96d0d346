/*
 * Stands in for a display by remembering one clear colour and making an image from it on demand.
 * BeginFrame stores the colour, and ReadPixels repeats it over the whole frame.
 */
#include "null/NullDisplay.h"

#include "DisplayDpi.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {
// Clamped and rounded to the nearest byte, as GL stores a clear colour in an RGBA8 frame.
std::array<std::uint8_t, 4> ToBytes(const ClearColour& colour) {
	// Clamping comes first so that the rounded value fits a byte: 1.7 gives 255 and 0.5 gives
	// 127.5, which lround takes up to 128.
	const auto toByte = [](const float channel) {
		return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
	};
	return {toByte(colour.R), toByte(colour.G), toByte(colour.B), toByte(colour.A)};
}
} // namespace

NullDisplay::NullDisplay(const DisplaySettings& settings)
    : m_Width(settings.Width), m_Height(settings.Height), m_Dpi(ResolveDpi(0.0f, "null display")) {}

void NullDisplay::BeginFrame(const ClearColour& colour) {
	m_Colour = colour;
}

RgbaImage NullDisplay::ReadPixels() const {
	RgbaImage image{m_Width, m_Height, {}};
	const std::array<std::uint8_t, 4> bytes = ToBytes(m_Colour);
	// Four bytes per pixel, so a 2 by 2 frame reserves 16.
	image.Pixels.reserve(static_cast<std::size_t>(m_Width) * m_Height * 4);
	for (int pixel = 0; pixel < m_Width * m_Height; ++pixel) {
		image.Pixels.insert(image.Pixels.end(), bytes.begin(), bytes.end());
	}
	return image;
}
} // namespace Engine
