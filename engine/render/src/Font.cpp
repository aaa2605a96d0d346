#include "engine/render/Font.h"

#include "engine/log/Log.h"

#include <stb_truetype.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {
struct CodeRange {
	char32_t First;
	int Count;
};
// ASCII, Latin-1 and Latin Extended-A (the accented letters of the western European languages, the French
// ligatures), typographic punctuation and the euro sign. The last range asks for a code point no font has, so it
// bakes the font's missing-glyph box.
constexpr char32_t MISSING_CODE_POINT = 0xFFFF;
constexpr std::array<CodeRange, 6> RANGES{
    {{0x20, 95}, {0xA0, 96}, {0x100, 128}, {0x2010, 24}, {0x20AC, 1}, {MISSING_CODE_POINT, 1}}};
constexpr int ATLAS_WIDTH = 1024;
constexpr int ATLAS_HEIGHT = 512;
} // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
	std::ifstream file(path, std::ios::binary);
	const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
	stbtt_fontinfo info;
	if (bytes.empty() || stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) == 0) {
		Log::Write(LogType::Warning, "[Font] No font could be read from " + path);
		return nullptr;
	}
	std::vector<unsigned char> pixels(static_cast<std::size_t>(ATLAS_WIDTH) * ATLAS_HEIGHT);
	int glyphCount = 0;
	for (const CodeRange& range : RANGES) {
		glyphCount += range.Count;
	}
	std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(glyphCount));
	std::vector<stbtt_pack_range> ranges;
	int offset = 0;
	for (const CodeRange& range : RANGES) {
		stbtt_pack_range& packRange = ranges.emplace_back();
		packRange.font_size = RASTER_SIZE;
		packRange.first_unicode_codepoint_in_range = static_cast<int>(range.First);
		packRange.num_chars = range.Count;
		packRange.chardata_for_range = packed.data() + offset;
		offset += range.Count;
	}
	stbtt_pack_context context;
	bool fits = stbtt_PackBegin(&context, pixels.data(), ATLAS_WIDTH, ATLAS_HEIGHT, 0, 1, nullptr) != 0;
	fits = fits && stbtt_PackFontRanges(&context, bytes.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
	stbtt_PackEnd(&context);
	if (!fits) {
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
	font->m_Atlas = std::make_shared<Texture2D>(ATLAS_WIDTH, ATLAS_HEIGHT, TextureFormat::Alpha8, false);
	font->m_Atlas->SetName(path);
	std::vector<Color> alpha(pixels.size());
	for (int row = 0; row < ATLAS_HEIGHT; ++row) {
		for (int column = 0; column < ATLAS_WIDTH; ++column) {
			// The packed bitmap starts at the top row; textures at the bottom one.
			const float value =
			    pixels[static_cast<std::size_t>(ATLAS_HEIGHT - 1 - row) * ATLAS_WIDTH + column] / 255.0f;
			alpha[static_cast<std::size_t>(row) * ATLAS_WIDTH + column] = {1.0f, 1.0f, 1.0f, value};
		}
	}
	// The glyphs are packed from the top-left; the bottom-right corner stays free for the white patch.
	constexpr int PATCH = 4;
	for (int row = 0; row < PATCH; ++row) {
		for (int column = ATLAS_WIDTH - PATCH; column < ATLAS_WIDTH; ++column) {
			alpha[static_cast<std::size_t>(row) * ATLAS_WIDTH + column] = Color::white;
		}
	}
	constexpr float TEXEL_X = 1.0f / ATLAS_WIDTH;
	constexpr float TEXEL_Y = 1.0f / ATLAS_HEIGHT;
	font->m_WhiteUv = Rect::MinMaxRect((ATLAS_WIDTH - PATCH + 1) * TEXEL_X, TEXEL_Y, (ATLAS_WIDTH - 1) * TEXEL_X,
	                                   (PATCH - 1) * TEXEL_Y);
	font->m_Atlas->SetPixels(alpha);
	font->m_Atlas->Apply(false);
	std::size_t index = 0;
	for (const CodeRange& range : RANGES) {
		for (int i = 0; i < range.Count; ++i, ++index) {
			const stbtt_packedchar& glyph = packed[index];
			GlyphInfo& info2 = font->m_Glyphs.emplace_back();
			info2.Uv = Rect::MinMaxRect(glyph.x0 * TEXEL_X, 1.0f - glyph.y1 * TEXEL_Y, glyph.x1 * TEXEL_X,
			                            1.0f - glyph.y0 * TEXEL_Y);
			info2.Box = Rect::MinMaxRect(glyph.xoff, -glyph.yoff2, glyph.xoff2, -glyph.yoff);
			info2.Advance = glyph.xadvance;
			font->m_Index.emplace(range.First + static_cast<char32_t>(i), index);
		}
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
		for (const char* folder :
		     {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/local/share/fonts/"}) {
			const std::string path = std::string(folder) + name;
			if (std::filesystem::exists(path)) {
				s_Fonts[index] = Load(path);
				break;
			}
		}
		if (s_Fonts[index] == nullptr) {
			Log::Write(LogType::Warning,
			           std::string("[Font] ") + name + " is not installed (package fonts-dejavu-core)");
		}
	}
	return s_Fonts[index];
}

const GlyphInfo& Font::Glyph(const char32_t codePoint) const {
	const auto found = m_Index.find(codePoint);
	return m_Glyphs[found != m_Index.end() ? found->second : m_Index.at(MISSING_CODE_POINT)];
}

bool Font::HasGlyph(const char32_t codePoint) const {
	return codePoint != MISSING_CODE_POINT && m_Index.contains(codePoint);
}
} // namespace Engine
