/*
 * Reduces textures to grids of grey or single-channel values, runs a 3x3 Sobel filter over such
 * grids, and finds the pixels where opaque areas end. Flat pixel data is read as x + y * width,
 * while grids and masks take x as their first index. The gradient functions chain the others:
 * texture to intensity grid, then one Sobel magnitude per cell. Grids, masks and vectors passed in
 * as outputs are replaced, so nothing from an earlier call survives in them.
 */
#include "procedural/texture_utils/TextureUtils.h"

#include "foundations/engine_extensions/ArrayExtensions.h"

#include <cmath>
#include <cstddef>

namespace Tarvo::TextureUtility {
using Engine::Color;
using Engine::Texture2D;
using EngineExtensions::ArrayExtensions;
using EngineExtensions::Grid;

const Color TextureUtils::ColorBlackAlpha0{0.0f, 0.0f, 0.0f, 0.0f};
const Color TextureUtils::ColorWhiteAlpha0{1.0f, 1.0f, 1.0f, 0.0f};
// The outer braces run along the first index, which is x in these grids. This mask therefore
// answers to change along y, and the vertical one to change along x; the magnitude does not depend
// on which is which.
const Grid TextureUtils::c_HorizontalSobelMask{{-1.0f, 0.0f, 1.0f}, {-2.0f, 0.0f, 2.0f}, {-1.0f, 0.0f, 1.0f}};
const Grid TextureUtils::c_VerticalSobelMask{{-1.0f, -2.0f, -1.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 1.0f}};

namespace {
// The weights add up to 1, so white gives 1. Alpha is left out, so a transparent white pixel is as
// bright as an opaque one.
float Grey(const Color& color) {
	return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

// The channel's value becomes a component index, so a value cast from outside 0 to 3 has to be
// caught before it reaches the subscript.
bool IsChannel(const TextureUtils::Channel channel) {
	const int index = static_cast<int>(channel);
	return index >= 0 && index <= 3;
}

bool OnOuterEdge(const int x, const int y, const int width, const int height) {
	return x == 0 || y == 0 || x == width - 1 || y == height - 1;
}

// Only a fully opaque pixel counts as 1, as the alpha is truncated.
int OpaqueUnit(const Color& color) {
	return static_cast<int>(color.a);
}

template <typename Read> void FillMap(const Texture2D& texture, Grid& map, Read read) {
	const std::span<const Color> pixels = texture.PixelView();
	const int width = texture.width();
	const int height = texture.height();
	map = Grid(width, height);
	for (int x = 0; x < width; ++x) {
		for (int y = 0; y < height; ++y) {
			// In a texture 5 wide, cell (2, 1) comes from flat index 2 + 1 * 5 = 7. The casts keep
			// the product out of int arithmetic.
			map.at(x, y) = read(pixels[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width]);
		}
	}
}

// The output is replaced before the intensity is read, so the two must be different grids.
void GradientOf(const Grid& intensity, Grid& gradient) {
	gradient = Grid(intensity.GetLength(0), intensity.GetLength(1));
	for (int x = 0; x < intensity.GetLength(0); ++x) {
		for (int y = 0; y < intensity.GetLength(1); ++y) {
			gradient.at(x, y) = TextureUtils::ComputeSobelDerivativeAtPixel(intensity, x, y);
		}
	}
}
} // namespace

void TextureUtils::ComputeIntensityFromTexture(const Texture2D& texture, Grid& intensity) {
	FillMap(texture, intensity, Grey);
}

void TextureUtils::ComputeIntensityFromTexture(const Texture2D& texture, Grid& intensity,
                                               const Math::IntRect& lookupRect) {
	if (lookupRect.width < 0 || lookupRect.height < 0) {
		intensity = Grid();
		return;
	}
	// Sized before the read, so if no pixels come back the caller still gets a zeroed grid of the
	// requested size.
	intensity = Grid(lookupRect.width, lookupRect.height);
	const std::vector<Color> block = texture.GetPixels(lookupRect.x, lookupRect.y, lookupRect.width, lookupRect.height);
	if (block.empty()) {
		return;
	}
	for (int i = 0; i < lookupRect.width; ++i) {
		for (int j = 0; j < lookupRect.height; ++j) {
			// The block starts at the rectangle's corner, so its row stride is the rectangle's
			// width, not the texture's.
			intensity.at(i, j) =
			    Grey(block[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * lookupRect.width]);
		}
	}
}

void TextureUtils::ComputeChannelIntensityFromTexture(const Texture2D& texture, const Channel channel,
                                                      std::vector<float>& intensity) {
	const std::span<const Color> pixels = texture.PixelView();
	// Done before the channel check, so an invalid channel still yields one zero per pixel.
	intensity.assign(pixels.size(), 0.0f);
	if (!IsChannel(channel)) {
		return;
	}
	for (std::size_t i = 0; i < pixels.size(); ++i) {
		intensity[i] = pixels[i][static_cast<int>(channel)];
	}
}

void TextureUtils::ComputeChannelIntensityFromTexture(const Texture2D& texture, const Channel channel,
                                                      Grid& intensity) {
	if (!IsChannel(channel)) {
		intensity = Grid(texture.width(), texture.height());
		return;
	}
	FillMap(texture, intensity, [channel](const Color& color) { return color[static_cast<int>(channel)]; });
}

void TextureUtils::FillTextureWithColor(Texture2D& texture, const Color& color, const bool apply) {
	std::vector<Color> colors(static_cast<std::size_t>(texture.width()) * texture.height());
	ArrayExtensions::Populate(std::span<Color>(colors), color);
	texture.SetPixels(colors);
	if (apply) {
		texture.Apply();
	}
}

// Marks a visible pixel when some, but not all, of its diagonal neighbours inside the texture are
// fully opaque. With all of them opaque only the texture's outer edge is marked; with none,
// nothing is.
void TextureUtils::GetTextureBordersAsMask(const Texture2D& texture, BoolMap& mask) {
	const int width = texture.width();
	const int height = texture.height();
	const std::span<const Color> pixels = texture.PixelView();
	const auto at = [&](const int x, const int y) {
		return pixels[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width];
	};
	mask.assign(static_cast<std::size_t>(width), std::vector<bool>(static_cast<std::size_t>(height), false));
	for (int y = 0; y < height; ++y) {
		for (int x = 0; x < width; ++x) {
			// Written as a negation so that a NaN alpha is skipped too.
			if (!(at(x, y).a > 0.0f)) {
				continue;
			}
			int k = 0;
			int s = 0;
			for (const int dx : {-1, 1}) {
				for (const int dy : {-1, 1}) {
					const int nx = x + dx;
					const int ny = y + dy;
					if (nx >= 0 && nx < width && ny >= 0 && ny < height) {
						++k;
						s += OpaqueUnit(at(nx, ny));
					}
				}
			}
			// With k = 4 and s = 3 an inner pixel is marked. A texture one pixel wide has no
			// diagonal neighbours, so 0 == 0 leads to the edge test, which holds there.
			mask[x][y] = s == k ? OnOuterEdge(x, y, width, height) : s >= 1;
		}
	}
}

// Unlike the mask, this counts the whole 3x3 window, the pixel itself included, and has no
// visibility test, so transparent pixels are listed as well. The order is row by row.
std::vector<Engine::Vector2Int> TextureUtils::GetBorderPixels(const Texture2D& texture) {
	const int width = texture.width();
	const int height = texture.height();
	const std::span<const Color> pixels = texture.PixelView();
	std::vector<Engine::Vector2Int> border;
	for (int y = 0; y < height; ++y) {
		for (int x = 0; x < width; ++x) {
			int k = 0;
			int s = 0;
			for (int ny = y - 1; ny <= y + 1; ++ny) {
				for (int nx = x - 1; nx <= x + 1; ++nx) {
					if (nx >= 0 && nx < width && ny >= 0 && ny < height) {
						++k;
						s += OpaqueUnit(pixels[static_cast<std::size_t>(nx) + static_cast<std::size_t>(ny) * width]);
					}
				}
			}
			if (s != k || OnOuterEdge(x, y, width, height)) {
				border.push_back({x, y});
			}
		}
	}
	return border;
}

void TextureUtils::ComputeSobelDerivativeAtPixel(const Grid& intensity, const int x, const int y, float& gx,
                                                 float& gy) {
	gx = 0.0f;
	gy = 0.0f;
	// A pixel on the edge has no full 3x3 window and keeps a zero gradient, so a texture under 3
	// pixels in either direction is zero throughout.
	if (x <= 0 || x >= intensity.GetLength(0) - 1 || y <= 0 || y >= intensity.GetLength(1) - 1) {
		return;
	}
	const Grid window = ArrayExtensions::ComputeWindowCenteredAtPoint(intensity, 3, 3, x, y);
	constexpr auto method = ArrayExtensions::ConvolutionMethod::ZeroOutOfBounds;
	// The window's centre is (1, 1), where the 3x3 mask fits exactly, so no cell is out of bounds.
	gx = ArrayExtensions::Convolute(window, c_HorizontalSobelMask, method, 1, 1);
	gy = ArrayExtensions::Convolute(window, c_VerticalSobelMask, method, 1, 1);
}

float TextureUtils::ComputeSobelDerivativeAtPixel(const Grid& intensity, const int x, const int y) {
	float gx = 0.0f;
	float gy = 0.0f;
	ComputeSobelDerivativeAtPixel(intensity, x, y, gx, gy);
	return std::sqrt(gx * gx + gy * gy);
}

void TextureUtils::ComputeTextureGradient(const Texture2D& texture, Grid& gradient) {
	Grid intensity;
	ComputeIntensityFromTexture(texture, intensity);
	GradientOf(intensity, gradient);
}

// An invalid channel gives an all-zero intensity grid and so a zero gradient.
void TextureUtils::ComputeTextureChannelGradient(const Texture2D& texture, const Channel channel, Grid& gradient) {
	Grid intensity;
	ComputeChannelIntensityFromTexture(texture, channel, intensity);
	GradientOf(intensity, gradient);
}
} // namespace Tarvo::TextureUtility
