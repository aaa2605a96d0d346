#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Texture2D.h"
#include "foundations/engine_extensions/Grid.h"
#include "foundations/math/IntRect.h"

#include <span>
#include <vector>

namespace Tarvo::TextureUtility {
/// A [w, h] map of flags, first index x (column), second y (row).
using BoolMap = std::vector<std::vector<bool>>;

/// Intensity maps, fills, opaque-shape borders and Sobel gradients of readable textures, on the calling thread.
/// Float maps are [w, h] grids indexed [x, y] with y counted from the bottom row.
class TextureUtils {
public:
	enum class Channel { R = 0, G = 1, B = 2, A = 3 };

	static const Engine::Color ColorBlackAlpha0;
	static const Engine::Color ColorWhiteAlpha0;
	/// Indexed [p, q] with p along x.
	static const EngineExtensions::Grid c_HorizontalSobelMask;
	static const EngineExtensions::Grid c_VerticalSobelMask;

	/// BT.601 luma of every pixel.
	static void ComputeIntensityFromTexture(const Engine::Texture2D& texture, EngineExtensions::Grid& intensity);
	/// Luma of a block, [width, height]; zeros, with the texture's error, when the block leaves the texture.
	static void ComputeIntensityFromTexture(const Engine::Texture2D& texture, EngineExtensions::Grid& intensity,
	                                        const Math::IntRect& lookupRect);
	/// The channel of every pixel in pixel order (x + y * w); zeros for a channel outside R to A.
	static void ComputeChannelIntensityFromTexture(const Engine::Texture2D& texture, Channel channel,
	                                               std::vector<float>& intensity);
	static void ComputeChannelIntensityFromTexture(const Engine::Texture2D& texture, Channel channel,
	                                               EngineExtensions::Grid& intensity);
	/// Every pixel becomes color; with apply the texture is sent to the GPU with its mips rebuilt.
	static void FillTextureWithColor(Engine::Texture2D& texture, const Engine::Color& color, bool apply);
	/// Visible pixels on the edge of the opaque shape, judged by their four diagonal neighbours.
	static void GetTextureBordersAsMask(const Engine::Texture2D& texture, BoolMap& mask);
	/// Pixels whose 3 x 3 window is not all opaque, and the texture's outer ring, rows from the bottom.
	[[nodiscard]] static std::vector<Engine::Vector2Int> GetBorderPixels(const Engine::Texture2D& texture);
	/// Both Sobel responses at (x, y); 0 and 0 on the map's outer ring.
	static void ComputeSobelDerivativeAtPixel(const EngineExtensions::Grid& intensity, int x, int y, float& gx,
	                                          float& gy);
	/// The Sobel magnitude at (x, y).
	[[nodiscard]] static float ComputeSobelDerivativeAtPixel(const EngineExtensions::Grid& intensity, int x, int y);
	/// Sobel magnitudes of the luma map; the outer ring is 0.
	static void ComputeTextureGradient(const Engine::Texture2D& texture, EngineExtensions::Grid& gradient);
	static void ComputeTextureChannelGradient(const Engine::Texture2D& texture, Channel channel,
	                                          EngineExtensions::Grid& gradient);
};
} // namespace Tarvo::TextureUtility
