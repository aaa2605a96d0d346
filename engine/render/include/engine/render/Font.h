#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
/// One glyph of a font atlas, in pixels of the atlas's raster size.
struct GlyphInfo {
	/// Where the glyph sits in the atlas, in texture coordinates (0..1).
	Rect Uv;
	/// The glyph's box relative to the pen on the baseline, y up.
	Rect Box;
	float Advance = 0.0f;
};

/// A TrueType font rasterised once into an alpha atlas: ASCII, Latin-1, Latin Extended-A, typographic punctuation
/// and the euro sign. Other characters draw as the font's missing-glyph box.
class Font {
public:
	/// The size glyphs are rasterised at; drawing at another size scales them.
	static constexpr float RASTER_SIZE = 32.0f;

	/// Loads the font file; null, with a warning, when it is missing or not a font.
	[[nodiscard]] static std::shared_ptr<Font> Load(const std::string& path);
	/// The first free sans-serif font of the system (DejaVu Sans, or Bold), loaded once; null, with a warning,
	/// when none is installed.
	[[nodiscard]] static std::shared_ptr<Font> Default(bool bold = false);

	[[nodiscard]] const std::shared_ptr<Texture2D>& atlas() const { return m_Atlas; }
	/// The glyph of a code point; the missing-glyph box for one the atlas lacks.
	[[nodiscard]] const GlyphInfo& Glyph(char32_t codePoint) const;
	/// Whether the atlas holds the code point's own glyph.
	[[nodiscard]] bool HasGlyph(char32_t codePoint) const;
	/// Distance from the baseline up to the top of the tallest glyphs, at the raster size.
	[[nodiscard]] float ascent() const { return m_Ascent; }
	[[nodiscard]] float lineHeight() const { return m_LineHeight; }
	/// A patch of the atlas that is opaque white, so plain rectangles can share the glyphs' draw call.
	[[nodiscard]] const Rect& whiteUv() const { return m_WhiteUv; }

private:
	std::shared_ptr<Texture2D> m_Atlas;
	std::vector<GlyphInfo> m_Glyphs;
	std::unordered_map<char32_t, std::size_t> m_Index;
	float m_Ascent = 0.0f;
	float m_LineHeight = 0.0f;
	Rect m_WhiteUv;
};
} // namespace Engine
