/*
 * Holds a text with its font size and asks one shared measurer for its width and height. Measuring
 * and GetParsedText both go through Runs, which gives a single plain run or the parsed rich text.
 * Without a measurer, every size reads as 0.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {
// Borrowed, not owned: whoever sets it must keep it alive until it is replaced or set to null.
const ITextMeasurer* s_Measurer = nullptr;
} // namespace

void Text::SetMeasurer(const ITextMeasurer* measurer) {
	s_Measurer = measurer;
}

float Text::preferredWidth() const {
	// An infinite width leaves no limit to wrap at.
	return s_Measurer != nullptr ? s_Measurer->Measure(Runs(), std::numeric_limits<float>::infinity()).x : 0.0f;
}

float Text::MeasureWidth(const std::string_view text) const {
	if (s_Measurer == nullptr) {
		return 0.0f;
	}
	// Always one plain run, so markup in the argument is measured as literal characters.
	const std::vector<TextRun> plain{TextRun{std::string(text), m_FontSize, color(), false, {}}};
	return s_Measurer->Measure(plain, std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeightAt(const float width) const {
	return s_Measurer != nullptr ? s_Measurer->Measure(Runs(), width).y : 0.0f;
}

float Text::preferredHeight() const {
	return PreferredHeightAt(rectTransform().rect().width);
}

void Text::SetText(const std::string_view text) {
	if (m_Text != text) {
		m_Text = text;
		SetVerticesDirty();
	}
}

void Text::SetFontSize(const float size) {
	if (std::isfinite(size) && size >= 0.0f) {
		m_FontSize = size;
		SetVerticesDirty();
	}
}

void Text::SetRichText(const bool richText) {
	m_RichText = richText;
	SetVerticesDirty();
}

std::vector<TextRun> Text::Runs() const {
	if (!m_RichText) {
		return {TextRun{m_Text, m_FontSize, color(), false, {}}};
	}
	return ParseRichText(m_Text, m_FontSize, color());
}

std::string Text::GetParsedText() const {
	std::string parsed;
	for (const TextRun& run : Runs()) {
		parsed += run.Text;
	}
	return parsed;
}
} // namespace Engine
