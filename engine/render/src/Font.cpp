/*
 * Bakes a font's common glyphs into one alpha atlas at load, and adds glyphs from an optional
 * fallback face when they are first asked for. Glyph() looks in the index, then tries
 * AddFallbackGlyph, then settles for the missing-glyph box. New glyphs are written to the
 * texture's pixels and marked dirty; atlas() applies them, so it has to be called after the glyphs
 * of a text have been looked up. Bitmaps have their first row at the top and textures at the
 * bottom, hence the flips.
 */
#include "engine/render/Font.h"

#include "engine/log/Log.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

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
// The ranges take the top fifth or so; a fallback's glyphs fill the rows below them, room for some five hundred
// Chinese characters, more than a game's texts use.
constexpr int ATLAS_HEIGHT = 512;
constexpr float TEXEL_X = 1.0f / ATLAS_WIDTH;
constexpr float TEXEL_Y = 1.0f / ATLAS_HEIGHT;
// Empty texels between glyphs, so that filtering does not pick up a neighbour.
constexpr int GLYPH_PADDING = 1;
constexpr int PATCH = 4;

// The two default fonts fall back to the same face: a file still held by a font is not read again.
std::shared_ptr<const std::vector<unsigned char>> ReadFontFile(const std::string& path, stbtt_fontinfo& info) {
	static std::map<std::string, std::weak_ptr<const std::vector<unsigned char>>> s_Held;
	// Weak pointers let the bytes go once no font holds them; the path's entry stays and is filled
	// again on the next read.
	std::shared_ptr<const std::vector<unsigned char>> bytes = s_Held[path].lock();
	if (bytes == nullptr) {
		std::ifstream file(path, std::ios::binary);
		bytes = std::make_shared<const std::vector<unsigned char>>(std::istreambuf_iterator<char>(file),
		                                                           std::istreambuf_iterator<char>());
		s_Held[path] = bytes;
	}
	// A file that cannot be opened gives an empty vector, which must be caught before stb_truetype
	// reads from it.
	if (bytes->empty() || stbtt_InitFont(&info, bytes->data(), stbtt_GetFontOffsetForIndex(bytes->data(), 0)) == 0) {
		Log::Write(LogType::Warning, "[Font] No font could be read from " + path);
		return nullptr;
	}
	return bytes;
}
} // namespace

// The second face and the place where its next glyph goes. Info points into Bytes, so the bytes
// must live as long as the face is used.
struct Font::Fallback {
	std::shared_ptr<const std::vector<unsigned char>> Bytes;
	stbtt_fontinfo Info{};
	float Scale = 0.0f;
	// The shelf being filled, in rows of the packed bitmap (top row 0), below the glyphs packed at load.
	int ShelfX = 0;
	int ShelfY = 0;
	int ShelfHeight = 0;
	// Set when pixels were written that atlas() has not applied yet.
	bool Dirty = false;
	// Keeps the warning about a full atlas to one per font.
	bool FullReported = false;
};

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, const std::string& fallbackPath) {
	stbtt_fontinfo info;
	const std::shared_ptr<const std::vector<unsigned char>> bytes = ReadFontFile(path, info);
	if (bytes == nullptr) {
		return nullptr;
	}
	auto font = std::make_shared<Font>();
	if (!fallbackPath.empty()) {
		auto fallback = std::make_unique<Fallback>();
		fallback->Bytes = ReadFontFile(fallbackPath, fallback->Info);
		// An unreadable fallback is no failure: the font then works without one.
		if (fallback->Bytes != nullptr) {
			fallback->Scale = stbtt_ScaleForPixelHeight(&fallback->Info, RASTER_SIZE);
			font->m_Fallback = std::move(fallback);
		}
	}
	std::vector<unsigned char> pixels(static_cast<std::size_t>(ATLAS_WIDTH) * ATLAS_HEIGHT);
	int glyphCount = 0;
	for (const CodeRange& range : RANGES) {
		glyphCount += range.Count;
	}
	// Sized in full beforehand, because the ranges below keep pointers into it that growth would
	// invalidate.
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
	bool fits = stbtt_PackBegin(&context, pixels.data(), ATLAS_WIDTH, ATLAS_HEIGHT, ATLAS_WIDTH, 1, nullptr) != 0;
	fits =
	    fits && stbtt_PackFontRanges(&context, bytes->data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
	stbtt_PackEnd(&context);
	if (!fits) {
		Log::Write(LogType::Warning, "[Font] The glyphs of " + path + " do not fit the atlas");
		return nullptr;
	}
	const float scale = stbtt_ScaleForPixelHeight(&info, RASTER_SIZE);
	int ascent = 0;
	int descent = 0;
	int gap = 0;
	stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
	font->m_Ascent = static_cast<float>(ascent) * scale;
	// The descent is negative below the baseline, so subtracting it adds its height.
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
	for (int row = 0; row < PATCH; ++row) {
		for (int column = ATLAS_WIDTH - PATCH; column < ATLAS_WIDTH; ++column) {
			alpha[static_cast<std::size_t>(row) * ATLAS_WIDTH + column] = Color::white;
		}
	}
	// One texel inside the 4x4 patch on each side, x 1021 to 1023 and y 1 to 3, so filtering at
	// the edge still reads pure white.
	font->m_WhiteUv = Rect::MinMaxRect((ATLAS_WIDTH - PATCH + 1) * TEXEL_X, TEXEL_Y, (ATLAS_WIDTH - 1) * TEXEL_X,
	                                   (PATCH - 1) * TEXEL_Y);
	font->m_Atlas->SetPixels(alpha);
	font->m_Atlas->Apply(false);
	std::size_t index = 0;
	for (const CodeRange& range : RANGES) {
		for (int i = 0; i < range.Count; ++i, ++index) {
			const stbtt_packedchar& glyph = packed[index];
			GlyphInfo& info2 = font->m_Glyphs.emplace_back();
			// Rows count from the top and v from the bottom: a glyph in rows 10 to 30 gets v from
			// 1 - 30/512 to 1 - 10/512.
			info2.Uv = Rect::MinMaxRect(glyph.x0 * TEXEL_X, 1.0f - glyph.y1 * TEXEL_Y, glyph.x1 * TEXEL_X,
			                            1.0f - glyph.y0 * TEXEL_Y);
			// The offsets grow downwards from the baseline and the box upwards: yoff = -12 and
			// yoff2 = 3 become a box from -3 to 12.
			info2.Box = Rect::MinMaxRect(glyph.xoff, -glyph.yoff2, glyph.xoff2, -glyph.yoff);
			info2.Advance = glyph.xadvance;
			font->m_Index.emplace(range.First + static_cast<char32_t>(i), index);
			if (font->m_Fallback != nullptr) {
				// Fallback shelves start below the lowest packed glyph, so they cannot overwrite
				// any.
				font->m_Fallback->ShelfY = std::max(font->m_Fallback->ShelfY, glyph.y1 + GLYPH_PADDING);
			}
		}
	}
	return font;
}

// Const because lookups call it, yet it changes the atlas, the glyph list and the index. False
// means nothing was added: no fallback, no such glyph in it, or no room.
bool Font::AddFallbackGlyph(const char32_t codePoint) const {
	if (m_Fallback == nullptr || codePoint == MISSING_CODE_POINT) {
		return false;
	}
	Fallback& face = *m_Fallback;
	const int glyphIndex = stbtt_FindGlyphIndex(&face.Info, static_cast<int>(codePoint));
	// Glyph 0 is the face's own missing-glyph box, which must not be stored as if it were the
	// character.
	if (glyphIndex == 0) {
		return false;
	}
	int x0 = 0;
	int y0 = 0;
	int x1 = 0;
	int y1 = 0;
	stbtt_GetGlyphBitmapBox(&face.Info, glyphIndex, face.Scale, face.Scale, &x0, &y0, &x1, &y1);
	const int width = x1 - x0;
	const int height = y1 - y0;
	GlyphInfo glyph;
	// Blank characters such as spaces have no bitmap and take no room, but still get an entry for
	// their advance.
	if (width > 0 && height > 0) {
		// Starts a new shelf when the row is full: at x = 1000 a glyph 30 wide would end at 1030,
		// past 1024. A shelf at row 120 whose tallest glyph is 28 is followed by one at row 149.
		if (face.ShelfX + width > ATLAS_WIDTH) {
			face.ShelfY += face.ShelfHeight + GLYPH_PADDING;
			face.ShelfX = 0;
			face.ShelfHeight = 0;
		}
		// The bottom rows hold the white patch.
		if (face.ShelfY + height > ATLAS_HEIGHT - PATCH) {
			if (!face.FullReported) {
				face.FullReported = true;
				Log::Write(LogType::Warning, "[Font] The atlas of " + m_Atlas->name() +
				                                 " is full; later fallback glyphs draw as the missing-glyph box");
			}
			// The code point stays out of the index, so it is tried again on the next request, and
			// a lower glyph may still fit.
			return false;
		}
		std::vector<unsigned char> bitmap(static_cast<std::size_t>(width) * height);
		stbtt_MakeGlyphBitmap(&face.Info, bitmap.data(), width, height, width, face.Scale, face.Scale, glyphIndex);
		std::vector<Color> block(bitmap.size());
		for (int row = 0; row < height; ++row) {
			for (int column = 0; column < width; ++column) {
				const float value = bitmap[static_cast<std::size_t>(height - 1 - row) * width + column] / 255.0f;
				block[static_cast<std::size_t>(row) * width + column] = {1.0f, 1.0f, 1.0f, value};
			}
		}
		// The block's lower edge counted from the bottom: shelf row 120 and height 28 give 512 -
		// 120 - 28 = 364.
		m_Atlas->SetPixels(face.ShelfX, ATLAS_HEIGHT - face.ShelfY - height, width, height, block);
		face.Dirty = true;
		glyph.Uv = Rect::MinMaxRect(
		    static_cast<float>(face.ShelfX) * TEXEL_X, 1.0f - static_cast<float>(face.ShelfY + height) * TEXEL_Y,
		    static_cast<float>(face.ShelfX + width) * TEXEL_X, 1.0f - static_cast<float>(face.ShelfY) * TEXEL_Y);
		face.ShelfX += width + GLYPH_PADDING;
		face.ShelfHeight = std::max(face.ShelfHeight, height);
	}
	glyph.Box = Rect::MinMaxRect(static_cast<float>(x0), static_cast<float>(-y1), static_cast<float>(x1),
	                             static_cast<float>(-y0));
	int advance = 0;
	int bearing = 0;
	stbtt_GetGlyphHMetrics(&face.Info, glyphIndex, &advance, &bearing);
	glyph.Advance = static_cast<float>(advance) * face.Scale;
	m_Glyphs.push_back(glyph);
	m_Index.emplace(codePoint, m_Glyphs.size() - 1);
	return true;
}

const std::shared_ptr<Texture2D>& Font::atlas() const {
	if (m_Fallback != nullptr && m_Fallback->Dirty) {
		m_Fallback->Dirty = false;
		// Applied here rather than per glyph, so a text that adds many characters costs one
		// update.
		m_Atlas->Apply(false);
	}
	return m_Atlas;
}

std::shared_ptr<Font> Font::Default(const bool bold) {
	static std::shared_ptr<Font> s_Fonts[2];
	static bool s_Tried[2] = {false, false};
	const int index = bold ? 1 : 0;
	// Each weight is tried once. A failure is remembered too, so later calls return null without
	// searching or warning again.
	if (!s_Tried[index]) {
		s_Tried[index] = true;
		const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
		for (const char* folder :
		     {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/local/share/fonts/"}) {
			const std::string path = std::string(folder) + name;
			if (std::filesystem::exists(path)) {
				s_Fonts[index] = Load(path, std::filesystem::exists(CJK_FALLBACK_PATH) ? CJK_FALLBACK_PATH : "");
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
	auto found = m_Index.find(codePoint);
	if (found == m_Index.end() && AddFallbackGlyph(codePoint)) {
		// The earlier iterator is still end(), so the new entry has to be looked up again.
		found = m_Index.find(codePoint);
	}
	// Load always indexes the missing code point, through the last entry of RANGES, so at() finds
	// it in a loaded font.
	return m_Glyphs[found != m_Index.end() ? found->second : m_Index.at(MISSING_CODE_POINT)];
}

bool Font::HasGlyph(const char32_t codePoint) const {
	// May add the glyph to the atlas as a side effect. The missing code point is in the index but
	// stands for no character.
	return codePoint != MISSING_CODE_POINT && (m_Index.contains(codePoint) || AddFallbackGlyph(codePoint));
}
} // namespace Engine
