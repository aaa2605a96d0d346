#pragma once

#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace Engine {
class Graphic;
class Text;

/// A line of text the player can edit: a press on it takes the keyboard, a press elsewhere or Return ends the
/// edit. While focused it reads each frame's typing in order: characters go in at the caret, Backspace and Delete
/// remove one on either side, the arrows, Home and End move the caret. Only a focused field takes typing.
class InputField : public Selectable, public IPointerDownHandler {
public:
	/// What may be typed: anything printable, a whole number, or a number with one decimal point.
	enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3 };

	/// Invoked with the new text after every change of text.
	UIEvent<const std::string&> onValueChanged;
	/// Invoked with the text when an edit ends, by Return or by focus moving away.
	UIEvent<const std::string&> onEndEdit;

	[[nodiscard]] const std::string& text() const { return m_Text; }
	/// UTF-8; cut to the character limit; invokes onValueChanged at once when the text changes. Keeps the caret
	/// inside the new text.
	void SetText(std::string_view text);
	/// Characters (code points) the text may hold; 0 for no limit. A lower limit cuts the text at once.
	[[nodiscard]] int characterLimit() const { return m_CharacterLimit; }
	void SetCharacterLimit(int limit);
	[[nodiscard]] ContentType contentType() const { return m_ContentType; }
	void SetContentType(const ContentType type) { m_ContentType = type; }
	/// The label the text is shown in, kept in step with it; may be null.
	[[nodiscard]] Text* textComponent() const;
	void SetTextComponent(Text* label);
	/// Where typing goes in, in characters from the start; shown by a thin bar in the label while focused.
	[[nodiscard]] int caretPosition() const { return m_Caret; }
	void SetCaretPosition(int position);

	[[nodiscard]] bool isFocused() const { return m_Focused; }
	/// Takes the keyboard from the next frame's typing on; the caret goes to the end.
	void ActivateInputField();
	/// Ends the edit (onEndEdit) when focused.
	void DeactivateInputField();

	void OnPointerDown(PointerEventData& eventData) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void Update() override;
	void OnDisable() override;

private:
	/// Inserts what of typed the content type and the limit let in, at the caret.
	void Insert(std::u32string_view typed);
	void Edit(KeyCode key);
	/// Whether code may go in at the caret of text.
	[[nodiscard]] bool Accepts(char32_t code, std::u32string_view text, int caret) const;
	void Commit(std::u32string_view text);
	[[nodiscard]] bool PressedElsewhere() const;
	/// Puts the caret bar at the caret, shown only while focused.
	void UpdateCaret();

	std::string m_Text;
	int m_CharacterLimit = 0;
	ContentType m_ContentType = ContentType::Standard;
	Handle<Text> m_TextComponent;
	Handle<Graphic> m_CaretBar;
	int m_Caret = 0;
	bool m_Focused = false;
	// Typing of the frame the field was focused in was meant for whatever had the keyboard before.
	int m_FocusFrame = -1;
};
} // namespace Engine
