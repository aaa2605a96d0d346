#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"

#include <vector>

namespace Engine::Detail {
/// One glyph or inline sprite of a laid-out label.
struct PlacedGlyph {
	/// In pixels from the label rectangle's lower-left corner, y up.
	Rect Box;
	/// In the font atlas; unused for a sprite.
	Rect Uv;
	const TextRun* Run = nullptr;
};

/// The size LayOutText's lines take with words wrapped at wrapWidth: the widest line's advance (trailing spaces
/// included) and the lines' height.
[[nodiscard]] Vector2 MeasureText(const std::vector<TextRun>& runs, float wrapWidth);

/// Places the runs' glyphs in a box of the size: words wrap onto a new line when they would pass the right edge
/// (a word longer than a line keeps a line of its own), '\n' breaks the line, and the block of lines is aligned by
/// anchor (0 upper-left to 8 lower-right, row by row). Text is UTF-8; characters without a glyph show the font's
/// missing-glyph box. Glyphs with nothing to draw (spaces) are left out.
[[nodiscard]] std::vector<PlacedGlyph> LayOutText(const std::vector<TextRun>& runs, float boxWidth, float boxHeight,
                                                  int anchor);
} // namespace Engine::Detail
