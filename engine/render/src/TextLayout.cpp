/*
 * Measures rich text and places its glyphs in a box. Both entry points take the same path: ItemsOf
 * flattens the runs into glyphs, spaces, breaks and inline sprites, and BreakLines groups those
 * into lines by index. MeasureText then sums the advances, while LayOutText walks the lines from
 * top to bottom and turns each item into a positioned box. Sharing the first two steps is what
 * keeps the measured size in line with the drawn text.
 */
#include "TextLayout.h"

#include "engine/input/Utf8.h"
#include "engine/render/Font.h"

#include <algorithm>
#include <memory>

namespace Engine::Detail {
namespace {
// The share of the font size from the bottom of a line's box up to its baseline.
constexpr float DESCENT_SHARE = 0.22f;

enum class ItemKind { Glyph, Space, Break, Sprite };

// Run points into the caller's runs, which must outlive the items and the glyphs placed from them.
struct Item {
	ItemKind Kind = ItemKind::Glyph;
	const TextRun* Run = nullptr;
	const GlyphInfo* Glyph = nullptr;
	float Scale = 1.0f;
	float Width = 0.0f;
};

// Items from Begin up to but not including End. Width leaves out trailing spaces, so they do not
// shift centred or right-aligned text.
struct Line {
	std::size_t Begin = 0;
	std::size_t End = 0;
	float Width = 0.0f;
	float Tallest = 0.0f;
};

std::vector<Item> ItemsOf(const std::vector<TextRun>& runs) {
	std::vector<Item> items;
	for (const TextRun& run : runs) {
		if (!run.Sprite.empty()) {
			items.push_back({ItemKind::Sprite, &run, nullptr, 1.0f, run.Size});
			continue;
		}
		const std::shared_ptr<Font> font = Font::Default(run.Bold);
		if (font == nullptr) {
			continue;
		}
		// Glyph metrics are in pixels at the font's raster size; this brings them to the run's
		// size.
		const float scale = run.Size / Font::RASTER_SIZE;
		for (const char32_t code : DecodeUtf8(run.Text)) {
			if (code == U'\n') {
				items.push_back({ItemKind::Break, &run, nullptr, scale, 0.0f});
				continue;
			}
			const GlyphInfo& glyph = font->Glyph(code);
			const ItemKind kind = code == U' ' || code == U'\t' ? ItemKind::Space : ItemKind::Glyph;
			items.push_back({kind, &run, &glyph, scale, glyph.Advance * scale});
		}
	}
	return items;
}

bool InWord(const Item& item) {
	return item.Kind == ItemKind::Glyph || item.Kind == ItemKind::Sprite;
}

std::vector<Line> BreakLines(const std::vector<Item>& items, const float boxWidth) {
	std::vector<Line> lines(1);
	float width = 0.0f;
	for (std::size_t at = 0; at < items.size();) {
		Line& line = lines.back();
		line.Tallest = std::max(line.Tallest, items[at].Run->Size);
		if (items[at].Kind == ItemKind::Break) {
			line.End = at;
			// The break itself belongs to neither line. Of two breaks in a row, the second ends an
			// empty line that takes its height from that break's run.
			lines.push_back({at + 1, at + 1, 0.0f, 0.0f});
			width = 0.0f;
			++at;
			continue;
		}
		if (items[at].Kind == ItemKind::Space) {
			// Spaces advance the running width but not line.Width, and they do not cause a wrap
			// themselves.
			width += items[at].Width;
			line.End = ++at;
			continue;
		}
		std::size_t wordEnd = at;
		float wordWidth = 0.0f;
		float tallest = 0.0f;
		// A word can span several runs, so a change of style or an inline sprite in its middle
		// does not split it.
		for (; wordEnd < items.size() && InWord(items[wordEnd]); ++wordEnd) {
			wordWidth += items[wordEnd].Width;
			tallest = std::max(tallest, items[wordEnd].Run->Size);
		}
		// A little slack so a word that fits exactly is not pushed down by rounding.
		if (line.Width > 0.0f && width + wordWidth > boxWidth + 0.01f) {
			lines.push_back({at, at, 0.0f, 0.0f});
			width = 0.0f;
		}
		Line& current = lines.back();
		width += wordWidth;
		current.End = wordEnd;
		current.Width = width;
		current.Tallest = std::max(current.Tallest, tallest);
		at = wordEnd;
	}
	return lines;
}

// The share of a line's size left open above each line after the first.
float GapShare() {
	const std::shared_ptr<Font> font = Font::Default();
	// A line height of 1.2 times the raster size gives 0.2; a smaller one than the raster size
	// gives 0, not an overlap.
	return font != nullptr ? std::max(font->lineHeight() / Font::RASTER_SIZE - 1.0f, 0.0f) : 0.0f;
}

float BlockHeight(const std::vector<Line>& lines, const float gapShare) {
	float blockHeight = 0.0f;
	for (std::size_t i = 0; i < lines.size(); ++i) {
		// Two lines of size 20 with a gap share of 0.2 take 20 + 24 = 44.
		blockHeight += lines[i].Tallest * (i > 0 ? 1.0f + gapShare : 1.0f);
	}
	return blockHeight;
}
} // namespace

Vector2 MeasureText(const std::vector<TextRun>& runs, const float wrapWidth) {
	const std::vector<Item> items = ItemsOf(runs);
	const std::vector<Line> lines = BreakLines(items, wrapWidth);
	// Trailing spaces count: a caret after them stands where the next letter would.
	float widest = 0.0f;
	for (const Line& line : lines) {
		float advance = 0.0f;
		for (std::size_t at = line.Begin; at < line.End; ++at) {
			advance += items[at].Width;
		}
		widest = std::max(widest, advance);
	}
	return {widest, items.empty() ? 0.0f : BlockHeight(lines, GapShare())};
}

std::vector<PlacedGlyph> LayOutText(const std::vector<TextRun>& runs, const float boxWidth, const float boxHeight,
                                    const int anchor) {
	const std::vector<Item> items = ItemsOf(runs);
	const std::vector<Line> lines = BreakLines(items, boxWidth);
	const float gapShare = GapShare();
	const float blockHeight = BlockHeight(lines, gapShare);
	// Anchor 5 gives column 1 and row 0.5, the right edge at mid-height.
	const float column = static_cast<float>(anchor % 3) * 0.5f;
	const float row = 1.0f - static_cast<float>(anchor / 3) * 0.5f;
	// With y up, this is the top of the block: a block of 40 in a box of 100 starts at 100 for row
	// 1 and at 40 for row 0.
	float lineTop = (boxHeight - blockHeight) * row + blockHeight;
	std::vector<PlacedGlyph> placed;
	for (std::size_t i = 0; i < lines.size(); ++i) {
		const Line& line = lines[i];
		lineTop -= i > 0 ? line.Tallest * gapShare : 0.0f;
		const float baseline = lineTop - line.Tallest * (1.0f - DESCENT_SHARE);
		float penX = (boxWidth - line.Width) * column;
		for (std::size_t at = line.Begin; at < line.End; ++at) {
			const Item& item = items[at];
			if (item.Kind == ItemKind::Sprite) {
				// An inline sprite fills a square of its size standing on the bottom of the line's box.
				const float bottom = baseline - item.Run->Size * DESCENT_SHARE;
				placed.push_back({{penX, bottom, item.Width, item.Width}, {}, item.Run});
			} else if (item.Glyph != nullptr && item.Glyph->Box.width > 0.0f) {
				const Rect& box = item.Glyph->Box;
				placed.push_back({{penX + box.x * item.Scale, baseline + box.y * item.Scale, box.width * item.Scale,
				                   box.height * item.Scale},
				                  item.Glyph->Uv,
				                  item.Run});
			}
			penX += item.Width;
		}
		lineTop -= line.Tallest;
	}
	return placed;
}
} // namespace Engine::Detail
