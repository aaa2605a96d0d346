/*
 * Splits marked-up text into runs of one style each. Parse cuts the text at the tags, ApplyTag
 * pushes or pops a style on a stack, and AddText gives plain text the style on top. A tag that is
 * unknown, malformed or closed out of order is not an error: it stays in the output as ordinary
 * text. Sprite tags add a run of their own and leave the stack alone.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {
struct Style {
	float Size = 0.0f;
	Color Tint;
	bool Bold = false;
	// The name a closing tag must match; empty for the base style. It views string literals, so it
	// does not depend on the parsed text.
	std::string_view Tag;
};

std::optional<Color> NamedColor(const std::string_view name) {
	const struct Named {
		std::string_view Name;
		Color Value;
	} names[] = {
	    {"white", Color::white}, {"black", Color::black},   {"red", Color::red},     {"green", Color::green},
	    {"blue", Color::blue},   {"yellow", Color::yellow}, {"cyan", Color::cyan},   {"magenta", Color::magenta},
	    {"grey", Color::grey},   {"gray", Color::gray},     {"clear", Color::clear},
	};
	for (const Named& named : names) {
		if (named.Name == name) {
			return named.Value;
		}
	}
	return std::nullopt;
}

std::optional<Color> ParseColor(const std::string_view value) {
	if (value.empty() || value[0] != '#') {
		return NamedColor(value);
	}
	const std::string_view hex = value.substr(1);
	if (hex.size() != 6 && hex.size() != 8) {
		return std::nullopt;
	}
	// Alpha stays 1 when there are six digits: "#FF8000" gives 1, 128 / 255, 0 and 1.
	float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
	for (std::size_t i = 0; i * 2 < hex.size(); ++i) {
		unsigned int byte = 0;
		const char* first = hex.data() + i * 2;
		const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
		// The end is checked as well, because from_chars accepts "1g" after reading a single
		// digit.
		if (error != std::errc{} || end != first + 2) {
			return std::nullopt;
		}
		channels[i] = static_cast<float>(byte) / 255.0f;
	}
	return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> ParseSize(const std::string_view value) {
	float size = 0.0f;
	const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
	// The whole value must be a number, so "12px" fails. from_chars also reads "inf" and "nan",
	// hence the finite check.
	if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(size) || size < 0.0f) {
		return std::nullopt;
	}
	return size;
}

std::optional<std::string_view> Unquote(std::string_view value) {
	constexpr std::string_view OPEN_QUOTE = "\xE2\x80\x9C";
	constexpr std::string_view CLOSE_QUOTE = "\xE2\x80\x9D";
	if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
		return value.substr(1, value.size() - 2);
	}
	// Each curly quote takes three bytes in UTF-8, so a pair needs at least six.
	if (value.size() >= 6 && value.starts_with(OPEN_QUOTE) && value.ends_with(CLOSE_QUOTE)) {
		return value.substr(3, value.size() - 6);
	}
	return std::nullopt;
}

class Parser {
public:
	// This base style stays at the bottom of the stack, since ApplyTag pops only when there are
	// two or more.
	Parser(const float size, const Color& color) { m_Styles.push_back({size, color, false, {}}); }

	std::vector<TextRun> Parse(std::string_view text) {
		std::size_t start = 0;
		while (start < text.size()) {
			const std::size_t open = text.find('<', start);
			const std::size_t close = open == std::string_view::npos ? open : text.find('>', open);
			// A '<' with no '>' after it makes the rest of the text plain.
			if (close == std::string_view::npos) {
				AddText(text.substr(start));
				break;
			}
			AddText(text.substr(start, open - start));
			const std::string_view tag = text.substr(open + 1, close - open - 1);
			if (!ApplyTag(tag)) {
				AddText(text.substr(open, close - open + 1));
			}
			start = close + 1;
		}
		return std::move(m_Runs);
	}

private:
	void AddText(const std::string_view text) {
		if (text.empty()) {
			return;
		}
		const Style& style = m_Styles.back();
		TextRun* last = m_Runs.empty() ? nullptr : &m_Runs.back();
		// Joins text of equal style, so "a<x>b" with its unknown tag ends up as one run, not
		// three. Sprite runs never take text.
		if (last != nullptr && last->Sprite.empty() && last->Size == style.Size && last->Bold == style.Bold &&
		    last->Color == style.Tint) {
			last->Text += text;
			return;
		}
		m_Runs.push_back({std::string(text), style.Size, style.Tint, style.Bold, {}});
	}

	bool ApplyTag(const std::string_view tag) {
		if (tag.starts_with('/')) {
			// Tags close in reverse order: in "<b><color=red>x</b>" the top style is color, so
			// "</b>" remains as text.
			if (m_Styles.size() < 2 || m_Styles.back().Tag != tag.substr(1)) {
				return false;
			}
			m_Styles.pop_back();
			return true;
		}
		// Starts from a copy of the enclosing style, so nested tags add to each other.
		Style style = m_Styles.back();
		if (tag == "b") {
			style.Bold = true;
			style.Tag = "b";
		} else if (tag.starts_with("size=")) {
			const std::optional<float> size = ParseSize(tag.substr(5));
			if (!size) {
				return false;
			}
			style.Size = *size;
			style.Tag = "size";
		} else if (tag.starts_with("color=")) {
			const std::optional<Color> color = ParseColor(tag.substr(6));
			if (!color) {
				return false;
			}
			style.Tint = *color;
			style.Tag = "color";
		} else if (tag.starts_with("sprite name=")) {
			const std::optional<std::string_view> name = Unquote(tag.substr(12));
			if (!name || name->empty()) {
				return false;
			}
			// No style is pushed, so a sprite needs no closing tag.
			m_Runs.push_back({{}, style.Size, style.Tint, style.Bold, std::string(*name)});
			return true;
		} else {
			return false;
		}
		m_Styles.push_back(style);
		return true;
	}

	std::vector<Style> m_Styles;
	std::vector<TextRun> m_Runs;
};
} // namespace

std::vector<TextRun> ParseRichText(const std::string_view text, const float size, const Color& color) {
	return Parser(size, color).Parse(text);
}
} // namespace Engine
