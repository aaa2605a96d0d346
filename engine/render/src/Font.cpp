#include "engine/render/Font.h"

#include "engine/log/Log.h"

#include <stb_truetype.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {
constexpr int FIRST_CHARACTER = 32;
constexpr int CHARACTER_COUNT = 95;
constexpr int ATLAS_SIZE = 512;
} // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
	std::ifstream file(path, std::ios::binary);
	const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
	stbtt_fontinfo info;
	if (bytes.empty() || stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) == 0) {
		Log::Write(LogType::Warning, "[Font] No font could be read from " + path);
		return nullptr;
	}
	std::vector<unsigned char> pixels(static_cast<std::size_t>(ATLAS_SIZE) * ATLAS_SIZE);
	std::array<stbtt_bakedchar, CHARACTER_COUNT> baked{};
	if (stbtt_BakeFontBitmap(bytes.data(), 0, RASTER_SIZE, pixels.data(), ATLAS_SIZE, ATLAS_SIZE, FIRST_CHARACTER,
	                         CHARACTER_COUNT, baked.data()) == 0) {
		Log::Write(LogType::Warning, "[Font] The glyphs of " + path + " do not fit the atlas");
		return nullptr;
	}
	auto font = std::make_shared<Font>();
	const float scale = stbtt_ScaleForPixelHeight(&info, RASTER_SIZE);
	int ascent = 0;
	int descent = 0;
	int gap = 0;
	stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
	font->m_Ascent = static_cast<float>(ascent) * scale;
	font->m_LineHeight = static_cast<float>(ascent - descent + gap) * scale;
	font->m_Atlas = std::make_shared<Texture2D>(ATLAS_SIZE, ATLAS_SIZE, TextureFormat::Alpha8, false);
	font->m_Atlas->SetName(path);
	std::vector<Color> alpha(pixels.size());
	for (int row = 0; row < ATLAS_SIZE; ++row) {
		for (int column = 0; column < ATLAS_SIZE; ++column) {
			// The baked bitmap starts at the top row; textures at the bottom one.
			const float value = pixels[static_cast<std::size_t>(ATLAS_SIZE - 1 - row) * ATLAS_SIZE + column] / 255.0f;
			alpha[static_cast<std::size_t>(row) * ATLAS_SIZE + column] = {1.0f, 1.0f, 1.0f, value};
		}
	}
	// The glyphs are packed from the top-left; the bottom-right corner stays free for the white patch.
	constexpr int PATCH = 4;
	for (int row = 0; row < PATCH; ++row) {
		for (int column = ATLAS_SIZE - PATCH; column < ATLAS_SIZE; ++column) {
			alpha[static_cast<std::size_t>(row) * ATLAS_SIZE + column] = Color::white;
		}
	}
	font->m_WhiteUv = Rect::MinMaxRect(static_cast<float>(ATLAS_SIZE - PATCH + 1) / ATLAS_SIZE, 1.0f / ATLAS_SIZE,
	                                   static_cast<float>(ATLAS_SIZE - 1) / ATLAS_SIZE,
	                                   static_cast<float>(PATCH - 1) / ATLAS_SIZE);
	font->m_Atlas->SetPixels(alpha);
	font->m_Atlas->Apply(false);
	constexpr float TEXEL = 1.0f / ATLAS_SIZE;
	for (const stbtt_bakedchar& glyph : baked) {
		GlyphInfo& info2 = font->m_Glyphs.emplace_back();
		info2.Uv = Rect::MinMaxRect(glyph.x0 * TEXEL, 1.0f - glyph.y1 * TEXEL, glyph.x1 * TEXEL, 1.0f - glyph.y0 * TEXEL);
		const float width = static_cast<float>(glyph.x1 - glyph.x0);
		const float height = static_cast<float>(glyph.y1 - glyph.y0);
		info2.Box = {glyph.xoff, -glyph.yoff - height, width, height};
		info2.Advance = glyph.xadvance;
	}
	return font;
}

std::shared_ptr<Font> Font::Default(const bool bold) {
	static std::shared_ptr<Font> s_Fonts[2];
	static bool s_Tried[2] = {false, false};
	const int index = bold ? 1 : 0;
	if (!s_Tried[index]) {
		s_Tried[index] = true;
		const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
		for (const char* folder : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
		                           "/usr/local/share/fonts/"}) {
			const std::string path = std::string(folder) + name;
			if (std::filesystem::exists(path)) {
				s_Fonts[index] = Load(path);
				break;
			}
		}
		if (s_Fonts[index] == nullptr) {
			Log::Write(LogType::Warning, std::string("[Font] ") + name + " is not installed (package fonts-dejavu-core)");
		}
	}
	return s_Fonts[index];
}

const GlyphInfo& Font::Glyph(const char32_t codePoint) const {
	const auto index = static_cast<std::size_t>(codePoint) - FIRST_CHARACTER;
	if (codePoint < FIRST_CHARACTER || index >= m_Glyphs.size()) {
		return m_Glyphs['?' - FIRST_CHARACTER];
	}
	return m_Glyphs[index];
}
} // namespace Engine
