#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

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
/// and the euro sign. A fallback font, when given, supplies any other character it has (the Chinese texts), added to
/// the atlas at its first use while there is room. Other characters draw as the font's missing-glyph box.
class Font {
public:
	/// The size glyphs are rasterised at; drawing at another size scales them.
	static constexpr float RASTER_SIZE = 32.0f;
	/// Where Debian's fonts-wqy-microhei puts the face the default fonts fall back to.
	static constexpr const char* CJK_FALLBACK_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

	Font();
	~Font();
	Font(const Font&) = delete;
	Font& operator=(const Font&) = delete;

	/// Loads the font file; null, with a warning, when it is missing or not a font. A fallback file that is missing
	/// or no font leaves the font without fallback, with a warning.
	[[nodiscard]] static std::shared_ptr<Font> Load(const std::string& path, const std::string& fallbackPath = "");
	/// The first free sans-serif font of the system (DejaVu Sans, or Bold), loaded once, falling back to the CJK face
	/// when it is installed; null, with a warning, when no DejaVu font is installed.
	[[nodiscard]] static std::shared_ptr<Font> Default(bool bold = false);

	/// The atlas with every glyph added so far.
	[[nodiscard]] const std::shared_ptr<Texture2D>& atlas() const;
	/// The glyph of a code point, from the fallback when the font lacks it; the missing-glyph box for one neither
	/// has, or once the atlas is full. The reference stays valid for the font's life.
	[[nodiscard]] const GlyphInfo& Glyph(char32_t codePoint) const;
	/// Whether the code point draws with its own glyph, the fallback's included.
	[[nodiscard]] bool HasGlyph(char32_t codePoint) const;
	/// Distance from the baseline up to the top of the tallest glyphs, at the raster size.
	[[nodiscard]] float ascent() const { return m_Ascent; }
	[[nodiscard]] float lineHeight() const { return m_LineHeight; }
	/// A patch of the atlas that is opaque white, so plain rectangles can share the glyphs' draw call.
	[[nodiscard]] const Rect& whiteUv() const { return m_WhiteUv; }

private:
	struct Fallback;

	/// The fallback's glyph added to the atlas; false when it has none or there is no room.
	bool AddFallbackGlyph(char32_t codePoint) const;

	std::shared_ptr<Texture2D> m_Atlas;
	// Glyphs are added while callers hold references to earlier ones: a deque never moves its elements.
	mutable std::deque<GlyphInfo> m_Glyphs;
	mutable std::unordered_map<char32_t, std::size_t> m_Index;
	std::unique_ptr<Fallback> m_Fallback;
	float m_Ascent = 0.0f;
	float m_LineHeight = 0.0f;
	Rect m_WhiteUv;
};
} // namespace Engine
