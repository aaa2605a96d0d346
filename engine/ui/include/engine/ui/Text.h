#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/RichText.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
enum class TextAnchor {
	UpperLeft = 0,
	UpperCenter = 1,
	UpperRight = 2,
	MiddleLeft = 3,
	MiddleCenter = 4,
	MiddleRight = 5,
	LowerLeft = 6,
	LowerCenter = 7,
	LowerRight = 8,
};

/// A label: text in a font size, colour and alignment, with the rich-text tags of ParseRichText when rich text is on.
/// The renderer draws its Runs() in the element's rectangle.
class Text : public Graphic {
public:
	[[nodiscard]] const std::string& text() const { return m_Text; }
	void SetText(std::string_view text);
	[[nodiscard]] float fontSize() const { return m_FontSize; }
	void SetFontSize(float size);
	[[nodiscard]] TextAnchor alignment() const { return m_Alignment; }
	void SetAlignment(const TextAnchor alignment) {
		m_Alignment = alignment;
		SetVerticesDirty();
	}
	[[nodiscard]] bool richText() const { return m_RichText; }
	void SetRichText(bool richText);
	/// The styled runs of the text (one plain run when rich text is off), in the label's size and colour.
	[[nodiscard]] std::vector<TextRun> Runs() const;
	/// The text without its tags; an inline sprite counts as nothing.
	[[nodiscard]] std::string GetParsedText() const;
	/// The width the text takes unwrapped, its widest line, as drawn (rich text and line breaks honoured); 0 while
	/// no measurer is set.
	[[nodiscard]] float preferredWidth() const;
	/// The height the text takes wrapped at width; 0 while no measurer is set.
	[[nodiscard]] float PreferredHeightAt(float width) const;
	/// The height the text takes wrapped at its rectangle's width.
	[[nodiscard]] float preferredHeight() const;
	/// The width text would take unwrapped in this label's size, read as plain text; 0 while no measurer is set.
	[[nodiscard]] float MeasureWidth(std::string_view text) const;
	/// The measurer every label asks; null for none (sizes read 0). The caller keeps it alive while it is set.
	static void SetMeasurer(const ITextMeasurer* measurer);
	/// The font material, shared with other labels of the font; null is the font's default.
	[[nodiscard]] const std::shared_ptr<Material>& fontSharedMaterial() const { return m_FontSharedMaterial; }
	/// ownCopy marks a copy made for this label alone.
	void SetFontSharedMaterial(std::shared_ptr<Material> material, const bool ownCopy = false) {
		m_FontSharedMaterial = std::move(material);
		m_OwnsFontMaterial = ownCopy && m_FontSharedMaterial != nullptr;
	}
	[[nodiscard]] bool ownsFontMaterial() const { return m_OwnsFontMaterial; }

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	std::string m_Text;
	float m_FontSize = 36.0f;
	TextAnchor m_Alignment = TextAnchor::UpperLeft;
	bool m_RichText = true;
	std::shared_ptr<Material> m_FontSharedMaterial;
	bool m_OwnsFontMaterial = false;
};
} // namespace Engine
