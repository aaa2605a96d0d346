#pragma once

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {
/// How a texture stores its pixels; values as the engine numbers them.
enum class TextureFormat {
	Alpha8 = 1,
	RGB24 = 3,
	RGBA32 = 4,
	RHalf = 15,
	RGBAHalf = 17,
	RGBAFloat = 20,
};

/// A texture whose pixels live on the CPU: read and written there, sent to the GPU by Apply. Pixels are indexed
/// from the bottom-left, row by row.
class Texture2D final : public Texture {
public:
	/// A texture of the size (each at least 1) filled with transparent black.
	Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

	/// A 4x4 opaque white texture, the stand-in for a missing texture.
	[[nodiscard]] static const std::shared_ptr<Texture2D>& whiteTexture();

	[[nodiscard]] TextureFormat format() const { return m_Format; }
	/// 1 without a mip chain, else the levels down to 1x1.
	[[nodiscard]] int mipmapCount() const;

	/// The pixel at (x, y), coordinates clamped to the texture.
	[[nodiscard]] Color GetPixel(int x, int y) const;
	/// Bilinear sample at normalised coordinates (0..1, clamped).
	[[nodiscard]] Color GetPixelBilinear(float u, float v) const;
	/// Every pixel, bottom row first.
	[[nodiscard]] std::vector<Color> GetPixels() const;
	/// Every pixel, bottom row first, without a copy; valid until the texture is next written or resized.
	[[nodiscard]] std::span<const Color> PixelView() const { return *m_Pixels; }
	/// Every pixel, bottom row first, to be written in place without a copy (disjoint parts from several threads
	/// at once); write colours as AtFormatPrecision gives them, then Apply. Valid until the next Apply or resize.
	[[nodiscard]] std::span<Color> PixelWriteView() { return Writable(); }
	/// The colour as a texture of the format stores it (8-bit channels rounded, missing channels filled).
	[[nodiscard]] static Color AtFormatPrecision(TextureFormat format, const Color& color);
	/// A block, bottom row first; empty, with an error, when the block leaves the texture.
	[[nodiscard]] std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
	[[nodiscard]] std::vector<Color32> GetPixels32() const;
	/// Writes one pixel, stored at the precision of the format; outside the texture it is ignored.
	void SetPixel(int x, int y, const Color& color);
	/// Writes every pixel; ignored, with an error, when the count differs from width x height.
	void SetPixels(std::span<const Color> colors);
	/// Writes a block; ignored, with an error, when it leaves the texture or the count differs.
	void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
	void SetPixels32(std::span<const Color32> colors);
	/// Sends the pixels to the GPU before the next draw, with the mip chain rebuilt when asked and the texture has one.
	void Apply(bool updateMipmaps = true);
	/// Changes the size and format; the pixels become transparent black.
	void Reinitialize(int width, int height, TextureFormat format, bool mipChain);

	/// Copies a block of the active render texture (the current frame when none is active) to (destX, destY); Apply
	/// to send it on. Rows and columns outside either side are skipped.
	void ReadPixels(const Rect& source, int destX, int destY);

	/// Replaces size and pixels with a decoded PNG or JPEG (RGBA32); false, with a warning, for bytes that decode to
	/// nothing, leaving the texture as it was.
	bool LoadImage(std::span<const std::uint8_t> bytes);
	/// The pixels as PNG bytes (8 bits a channel, top row first as PNG wants).
	[[nodiscard]] std::vector<std::uint8_t> EncodeToPNG() const;
	/// The pixels as baseline JPEG bytes at quality 1 to 100 (clamped); alpha is dropped.
	[[nodiscard]] std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;
	/// Loads a PNG file; null, with a warning, when the file is missing or not an image.
	[[nodiscard]] static std::shared_ptr<Texture2D> LoadPng(const std::string& path);
	/// Writes EncodeToPNG to a file; false, with an error, when it cannot be written.
	bool SavePng(const std::string& path) const;

	/// Whether the GPU copy should rebuild its mips on the next upload.
	[[nodiscard]] bool WantsMipmaps() const { return m_MipChain && m_UpdateMipmaps; }
	/// The pixels as last applied (transparent black before the first Apply), for the graphics backend.
	[[nodiscard]] std::span<const Color> AppliedPixels() const;

private:
	/// 8-bit RGBA, top row first, as the image encoders take it.
	[[nodiscard]] std::vector<std::uint8_t> TopDownRgba() const;
	[[nodiscard]] Color Stored(const Color& color) const;
	[[nodiscard]] bool BlockInside(int x, int y, int blockWidth, int blockHeight) const;
	/// The pixels, made this texture's own first when the applied copy (or a copied texture) still shares them.
	[[nodiscard]] std::vector<Color>& Writable();
	void ResetPixels();

	TextureFormat m_Format;
	bool m_MipChain;
	bool m_UpdateMipmaps = true;
	// Applying shares the pixels with the GPU's copy instead of copying them; the next write copies once. Before the
	// first Apply the applied copy is made only if the backend asks for it.
	std::shared_ptr<std::vector<Color>> m_Pixels;
	mutable std::shared_ptr<const std::vector<Color>> m_Applied;
};
} // namespace Engine
