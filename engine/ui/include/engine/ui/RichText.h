#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
/// A stretch of label text drawn with one style, or one inline sprite.
struct TextRun {
	std::string Text;
	float Size = 0.0f;
	Engine::Color Color;
	bool Bold = false;
	/// The inline sprite's name; set only on a sprite run, whose Text is empty.
	std::string Sprite;
};

/// Splits text into runs by the tags <b>, <size=N>, <color=#RRGGBB[AA]> or <color=name> (each closed by its </...>)
/// and <sprite name="X"> (straight or typographic quotes). Anything that is not a well-formed tag stays as text;
/// a closing tag without its opening one is kept as text too.
[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text, float size, const Color& color);
} // namespace Engine
