#include "engine/ui/Text.h"

#include <cmath>

namespace Engine {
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
