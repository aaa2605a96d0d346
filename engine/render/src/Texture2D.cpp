/*
 * Keeps a texture's pixels on the CPU and converts them to and from image files. Writes go to
 * m_Pixels and become visible through AppliedPixels only after Apply, which shares the buffer with
 * m_Applied instead of copying it; the next write then makes a copy. Colours are stored as the
 * format would hold them, so reading a pixel back shows the loss of precision. Rows run from the
 * bottom up, and the image loading and encoding methods flip them.
 */
#include "engine/render/Texture2D.h"

#include "RenderBackend.h"
#include "engine/log/Log.h"
#include "engine/math/Scalar.h"
#include "engine/render/RenderTexture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {
// Snaps to the nearest of 256 levels: 0.5 becomes 127.5, rounds to 128 and returns as about 0.502.
float ToByte(const float value) {
	return std::round(std::clamp(value, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

// Callback for the stb writers, which may deliver a file in several pieces, so each is appended to
// the vector passed as context.
void AppendBytes(void* context, void* data, const int size) {
	auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
	const auto* begin = static_cast<const std::uint8_t*>(data);
	bytes->insert(bytes->end(), begin, begin + size);
}
} // namespace

// The buffer uses this->width() and not the parameter, since the base class has raised sizes below
// 1. Stored reads m_Format, and members initialise in declaration order, so m_Format must be
// declared before m_Pixels.
Texture2D::Texture2D(const int width, const int height, const TextureFormat format, const bool mipChain)
    : Texture(width, height), m_Format(format), m_MipChain(mipChain),
      m_Pixels(std::make_shared<std::vector<Color>>(static_cast<std::size_t>(this->width()) * this->height(),
                                                    Stored(Color::clear))) {}

// Every write has to go through here. While m_Applied shares the buffer, writing in place would
// change the applied pixels without an Apply; the first write after Apply copies, and later ones
// reuse that copy.
std::vector<Color>& Texture2D::Writable() {
	if (m_Pixels.use_count() > 1) {
		m_Pixels = std::make_shared<std::vector<Color>>(*m_Pixels);
	}
	return *m_Pixels;
}

// Size and format must be set beforehand. Dropping m_Applied makes AppliedPixels show cleared
// pixels until the next Apply.
void Texture2D::ResetPixels() {
	m_Pixels = std::make_shared<std::vector<Color>>(static_cast<std::size_t>(width()) * height(), Stored(Color::clear));
	m_Applied.reset();
}

std::span<const Color> Texture2D::AppliedPixels() const {
	if (m_Applied == nullptr) {
		// Before the first Apply, readers get cleared pixels, even if m_Pixels has already been
		// written. The result is kept so that the returned span has a buffer behind it.
		m_Applied = std::make_shared<const std::vector<Color>>(static_cast<std::size_t>(width()) * height(),
		                                                       Stored(Color::clear));
	}
	return *m_Applied;
}

// Built on first use and shared by all callers, so a change made to it shows everywhere it is
// used.
const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
	static const std::shared_ptr<Texture2D> s_White = [] {
		auto texture = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
		const std::vector<Color> white(16, Color::white);
		texture->SetPixels(white);
		texture->Apply(false);
		texture->SetName("White");
		return texture;
	}();
	return s_White;
}

int Texture2D::mipmapCount() const {
	if (!m_MipChain) {
		return 1;
	}
	// Counts the halvings of the longer side down to 1: 256 gives 9 levels, and so does 300.
	return std::bit_width(static_cast<unsigned>(std::max(width(), height())));
}

Color Texture2D::Stored(const Color& color) const {
	return AtFormatPrecision(m_Format, color);
}

Color Texture2D::AtFormatPrecision(const TextureFormat format, const Color& color) {
	switch (format) {
	// Channels the format lacks get fixed values, here white, so only alpha carries data.
	case TextureFormat::Alpha8: return {1.0f, 1.0f, 1.0f, ToByte(color.a)};
	case TextureFormat::RGB24: return {ToByte(color.r), ToByte(color.g), ToByte(color.b), 1.0f};
	case TextureFormat::RGBA32: return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
	case TextureFormat::RHalf: return {color.r, 0.0f, 0.0f, 1.0f};
	case TextureFormat::RGBAHalf:
	// Nothing is clamped here, so colours above 1 survive.
	case TextureFormat::RGBAFloat: return color;
	}
	return color;
}

bool Texture2D::BlockInside(const int x, const int y, const int blockWidth, const int blockHeight) const {
	if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() || y + blockHeight > height()) {
		Log::Write(LogType::Error, "[Texture2D] The block " + std::to_string(blockWidth) + "x" +
		                               std::to_string(blockHeight) + " at (" + std::to_string(x) + ", " +
		                               std::to_string(y) + ") leaves the texture");
		return false;
	}
	return true;
}

// Coordinates outside give the nearest edge pixel, whatever the wrap mode. GetPixelBilinear relies
// on this at the borders.
Color Texture2D::GetPixel(const int x, const int y) const {
	const int column = std::clamp(x, 0, width() - 1);
	const int row = std::clamp(y, 0, height() - 1);
	return (*m_Pixels)[static_cast<std::size_t>(row) * width() + column];
}

Color Texture2D::GetPixelBilinear(const float u, const float v) const {
	// Pixel centres sit at half coordinates, hence the 0.5. With a width of 4, u = 0.5 gives x =
	// 1.5, an even mix of columns 1 and 2; u = 0 gives -0.5, where both columns clamp to the edge.
	const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width()) - 0.5f;
	const float y = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height()) - 0.5f;
	const int x0 = static_cast<int>(std::floor(x));
	const int y0 = static_cast<int>(std::floor(y));
	const float tx = x - static_cast<float>(x0);
	const float ty = y - static_cast<float>(y0);
	const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
	const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
	return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
	return *m_Pixels;
}

std::vector<Color> Texture2D::GetPixels(const int x, const int y, const int blockWidth, const int blockHeight) const {
	std::vector<Color> block;
	if (!BlockInside(x, y, blockWidth, blockHeight)) {
		return block;
	}
	block.reserve(static_cast<std::size_t>(blockWidth) * blockHeight);
	for (int row = y; row < y + blockHeight; ++row) {
		const auto start = m_Pixels->begin() + static_cast<std::ptrdiff_t>(row) * width() + x;
		block.insert(block.end(), start, start + blockWidth);
	}
	return block;
}

std::vector<Color32> Texture2D::GetPixels32() const {
	return {m_Pixels->begin(), m_Pixels->end()};
}

void Texture2D::SetPixel(const int x, const int y, const Color& color) {
	// Pixels outside are dropped without a message, which lets ReadPixels write a block that hangs
	// over the edge.
	if (x < 0 || y < 0 || x >= width() || y >= height()) {
		return;
	}
	Writable()[static_cast<std::size_t>(y) * width() + x] = Stored(color);
}

void Texture2D::SetPixels(const std::span<const Color> colors) {
	SetPixels(0, 0, width(), height(), colors);
}

void Texture2D::SetPixels(const int x, const int y, const int blockWidth, const int blockHeight,
                          const std::span<const Color> colors) {
	if (!BlockInside(x, y, blockWidth, blockHeight)) {
		return;
	}
	// Both checks come before Writable, so a refused call neither changes nor copies the buffer.
	if (colors.size() != static_cast<std::size_t>(blockWidth) * blockHeight) {
		Log::Write(LogType::Error, "[Texture2D] SetPixels got " + std::to_string(colors.size()) + " colours for " +
		                               std::to_string(blockWidth) + "x" + std::to_string(blockHeight) + " pixels");
		return;
	}
	std::vector<Color>& pixels = Writable();
	for (int row = 0; row < blockHeight; ++row) {
		for (int column = 0; column < blockWidth; ++column) {
			pixels[static_cast<std::size_t>(y + row) * width() + x + column] =
			    Stored(colors[static_cast<std::size_t>(row) * blockWidth + column]);
		}
	}
}

void Texture2D::SetPixels32(const std::span<const Color32> colors) {
	const std::vector<Color> converted(colors.begin(), colors.end());
	SetPixels(converted);
}

void Texture2D::Apply(const bool updateMipmaps) {
	// Shares the buffer without copying pixels; Writable separates the two on the next write.
	m_Applied = m_Pixels;
	m_UpdateMipmaps = updateMipmaps;
	MarkChanged();
}

void Texture2D::Reinitialize(const int width, const int height, const TextureFormat format, const bool mipChain) {
	// Size and format come first because ResetPixels allocates and clears by them. The old pixels
	// are lost.
	SetSize(width, height);
	m_Format = format;
	m_MipChain = mipChain;
	ResetPixels();
}

// Copies from the active render texture into the CPU pixels only, so Apply is still needed
// afterwards. SetPixel reduces each colour to this texture's format.
void Texture2D::ReadPixels(const Rect& source, const int destX, const int destY) {
	std::vector<Color> block;
	const RenderTexture* active = RenderTexture::active().get();
	if (!Detail::CurrentBackend().ReadPixels(active, source, block)) {
		Log::Write(LogType::Warning, "[Texture2D] ReadPixels has no pixels to read without a graphics context");
		return;
	}
	const int blockWidth = static_cast<int>(source.width);
	const int blockHeight = static_cast<int>(source.height);
	for (int row = 0; row < blockHeight; ++row) {
		for (int column = 0; column < blockWidth; ++column) {
			SetPixel(destX + column, destY + row, block[static_cast<std::size_t>(row) * blockWidth + column]);
		}
	}
}

// Takes on the picture's size and the RGBA32 format but keeps the mip chain setting. If decoding
// fails, the texture stays as it was.
bool Texture2D::LoadImage(const std::span<const std::uint8_t> bytes) {
	int imageWidth = 0;
	int imageHeight = 0;
	int channels = 0;
	stbi_uc* decoded =
	    stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &imageWidth, &imageHeight, &channels, 4);
	if (decoded == nullptr) {
		Log::Write(LogType::Warning, std::string("[Texture2D] Not an image: ") + stbi_failure_reason());
		return false;
	}
	Reinitialize(imageWidth, imageHeight, TextureFormat::RGBA32, m_MipChain);
	std::vector<Color>& pixels = Writable();
	for (int row = 0; row < imageHeight; ++row) {
		// Image files start at the top row; textures at the bottom one.
		const stbi_uc* source = decoded + static_cast<std::size_t>(imageHeight - 1 - row) * imageWidth * 4;
		for (int column = 0; column < imageWidth; ++column) {
			const stbi_uc* pixel = source + static_cast<std::size_t>(column) * 4;
			// Stored is not needed, since values that come from bytes are already at RGBA32
			// precision.
			pixels[static_cast<std::size_t>(row) * imageWidth + column] =
			    Color32(pixel[0], pixel[1], pixel[2], pixel[3]);
		}
	}
	stbi_image_free(decoded);
	Apply(true);
	return true;
}

// Reads the current pixels, so encoded files include writes that have not been applied yet.
std::vector<std::uint8_t> Texture2D::TopDownRgba() const {
	std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width()) * height() * 4);
	for (int row = 0; row < height(); ++row) {
		for (int column = 0; column < width(); ++column) {
			const Color32 pixel = GetPixel(column, height() - 1 - row);
			std::uint8_t* target = rgba.data() + (static_cast<std::size_t>(row) * width() + column) * 4;
			target[0] = pixel.r;
			target[1] = pixel.g;
			target[2] = pixel.b;
			target[3] = pixel.a;
		}
	}
	return rgba;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
	const std::vector<std::uint8_t> rgba = TopDownRgba();
	std::vector<std::uint8_t> png;
	stbi_write_png_to_func(AppendBytes, &png, width(), height(), 4, rgba.data(), width() * 4);
	return png;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(const int quality) const {
	const std::vector<std::uint8_t> rgba = TopDownRgba();
	std::vector<std::uint8_t> jpeg;
	// JPEG has no alpha channel, so the fourth byte of each pixel is ignored.
	stbi_write_jpg_to_func(AppendBytes, &jpeg, width(), height(), 4, rgba.data(), std::clamp(quality, 1, 100));
	return jpeg;
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path) {
	std::ifstream file(path, std::ios::binary);
	if (!file) {
		Log::Write(LogType::Warning, "[Texture2D] No image file at " + path);
		return nullptr;
	}
	const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
	auto texture = std::make_shared<Texture2D>(1, 1);
	// The contents decide, not the file name: other image types that stb_image can decode load as
	// well. A missing file and an undecodable one both give null.
	if (!texture->LoadImage(bytes)) {
		return nullptr;
	}
	texture->SetName(path);
	return texture;
}

bool Texture2D::SavePng(const std::string& path) const {
	const std::vector<std::uint8_t> png = EncodeToPNG();
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	if (!file || !file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
		Log::Write(LogType::Error, "[Texture2D] Could not write the PNG file " + path);
		return false;
	}
	return true;
}
} // namespace Engine
