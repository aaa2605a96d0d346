/*
 * Edits one line of text with the keyboard while focused. Focus comes from a press or a direct
 * call; Update then ends the edit on an outside press, or passes key events to Insert and Edit,
 * which change a decoded copy and hand it to Commit. Commit stores the text as UTF-8 and tells the
 * label and the listeners. The caret counts code points, not bytes, so the text is decoded before
 * it is indexed. Listeners run in the middle of these calls and may change the text or end the
 * edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {
namespace {
bool IsDigit(const char32_t code) {
	return code >= U'0' && code <= U'9';
}

// Whether node is the object of field or lies below it.
bool IsAtOrBelow(const Transform* node, const Transform& field) {
	for (; node != nullptr; node = node->parent()) {
		if (node == &field) {
			return true;
		}
	}
	return false;
}
} // namespace

void InputField::UpdateCaret() {
	Text* label = m_TextComponent.Get();
	Graphic* bar = m_CaretBar.Get();
	if (label == nullptr || (bar == nullptr && !m_Focused)) {
		return;
	}
	// The bar is made at the first focus. Its anchors and pivot sit at the label's left edge, so
	// its x position is a plain distance from there.
	if (bar == nullptr) {
		SceneObject& object = SceneObject::Create("Caret");
		RectTransform& rect = object.AddComponent<RectTransform>();
		rect.SetParent(&label->transform(), false);
		rect.SetAnchorMin({0.0f, 0.5f});
		rect.SetAnchorMax({0.0f, 0.5f});
		rect.SetPivot({0.0f, 0.5f});
		Image& image = object.AddComponent<Image>();
		// Keeps the bar out of hit tests, as Graphic::Raycast refuses it.
		image.SetRaycastTarget(false);
		m_CaretBar = &image;
		bar = &image;
	}
	bar->SetEnabled(m_Focused);
	bar->SetColor(label->color());
	const std::u32string text = DecodeUtf8(m_Text);
	const std::size_t caret = static_cast<std::size_t>(std::clamp(m_Caret, 0, static_cast<int>(text.size())));
	// Where the line starts depends on the label's alignment: left, centre or right.
	const float column = static_cast<float>(static_cast<int>(label->alignment()) % 3) * 0.5f;
	// In a label 200 wide, text of 80 starts at (200 - 80) * 0.5 = 60 when centred.
	const float lineStart = (label->rectTransform().rect().width - label->MeasureWidth(m_Text)) * column;
	// Set only when moved: the canvas is built again whenever a rectangle changes.
	RectTransform& rect = bar->rectTransform();
	const Vector2 size{std::max(2.0f, label->fontSize() * 0.08f), label->fontSize()};
	const Vector2 position{lineStart + label->MeasureWidth(EncodeUtf8(text.substr(0, caret))), 0.0f};
	if (rect.sizeDelta() != size) {
		rect.SetSizeDelta(size);
	}
	if (rect.anchoredPosition() != position) {
		rect.SetAnchoredPosition(position);
	}
}

void InputField::SetText(const std::string_view text) {
	Commit(DecodeUtf8(text));
}

// SetText, Insert and Edit all end here. The limit cuts by code points, and the caret is clamped
// even when the text turns out unchanged, in which case neither label nor listeners are told.
void InputField::Commit(std::u32string_view text) {
	if (m_CharacterLimit > 0 && text.size() > static_cast<std::size_t>(m_CharacterLimit)) {
		text = text.substr(0, static_cast<std::size_t>(m_CharacterLimit));
	}
	const std::string encoded = EncodeUtf8(text);
	m_Caret = std::clamp(m_Caret, 0, static_cast<int>(text.size()));
	if (encoded == m_Text) {
		return;
	}
	m_Text = encoded;
	if (Text* label = m_TextComponent.Get()) {
		label->SetText(m_Text);
	}
	// Comes last, so that a listener finds the field and the label already up to date.
	onValueChanged.Invoke(m_Text);
}

void InputField::SetCharacterLimit(const int limit) {
	// Zero means no limit, and negative values become zero. The text is committed again so that a
	// lower limit cuts it at once.
	m_CharacterLimit = std::max(limit, 0);
	SetText(m_Text);
}

Text* InputField::textComponent() const {
	return m_TextComponent.Get();
}

void InputField::SetTextComponent(Text* label) {
	m_TextComponent = label;
	if (label != nullptr) {
		// Typed tags are the player's text, not styling.
		label->SetRichText(false);
		label->SetText(m_Text);
	}
}

void InputField::SetCaretPosition(const int position) {
	m_Caret = std::clamp(position, 0, static_cast<int>(DecodeUtf8(m_Text).size()));
}

void InputField::ActivateInputField() {
	if (m_Focused || !IsInteractable()) {
		return;
	}
	m_Focused = true;
	// Update compares this with the current frame and skips the keys that arrived in the frame of
	// the focus.
	m_FocusFrame = Time::FrameCount();
	m_Caret = static_cast<int>(DecodeUtf8(m_Text).size());
	UpdateCaret();
}

void InputField::DeactivateInputField() {
	if (!m_Focused) {
		return;
	}
	// Cleared before the listeners run, so one that calls DeactivateInputField again returns at
	// once instead of recursing.
	m_Focused = false;
	UpdateCaret();
	onEndEdit.Invoke(m_Text);
}

void InputField::OnPointerDown(PointerEventData& /*eventData*/) {
	ActivateInputField();
}

void InputField::OnDisable() {
	DeactivateInputField();
}

bool InputField::PressedElsewhere() const {
	for (const Touch& touch : Input::touches()) {
		if (touch.phase != TouchPhase::Began) {
			continue;
		}
		const std::vector<Graphic*> hits = EventSystem::RaycastAll(touch.position);
		// The front hit decides: a press on something covering the field counts as elsewhere, and
		// so does a press that hits nothing.
		if (hits.empty() || !IsAtOrBelow(&hits.front()->transform(), transform())) {
			return true;
		}
	}
	return false;
}

void InputField::Update() {
	if (!m_Focused) {
		return;
	}
	if (!IsInteractable() || PressedElsewhere()) {
		DeactivateInputField();
		return;
	}
	if (m_FocusFrame == Time::FrameCount()) {
		return;
	}
	for (const InputEvent& event : Input::keyboardEvents()) {
		if (event.Type == InputEventType::Text) {
			Insert(DecodeUtf8(event.Text));
		} else {
			Edit(event.Key);
		}
		// A listener may have ended the edit.
		if (!m_Focused) {
			return;
		}
	}
	UpdateCaret();
}

// Judges one character against the text and caret as they are just before it goes in. For numbers
// this allows a single minus at the front and, for decimals, a single point.
bool InputField::Accepts(const char32_t code, const std::u32string_view text, const int caret) const {
	switch (m_ContentType) {
	case ContentType::IntegerNumber:
	case ContentType::DecimalNumber: {
		if (IsDigit(code)) {
			// Nothing goes in front of a sign.
			return caret > 0 || text.empty() || text.front() != U'-';
		}
		if (code == U'-') {
			return caret == 0 && (text.empty() || text.front() != U'-');
		}
		return m_ContentType == ContentType::DecimalNumber && code == U'.' && text.find(U'.') == std::u32string::npos &&
		       (caret > 0 || text.empty() || text.front() != U'-');
	}
	case ContentType::Standard: break;
	}
	// One line of printable text: control characters never go in.
	return code >= 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0);
}

// Each character is checked against the text grown so far: typing "1.2.3" into an empty decimal
// field leaves "1.23", as the second point is refused.
void InputField::Insert(const std::u32string_view typed) {
	std::u32string text = DecodeUtf8(m_Text);
	int caret = std::clamp(m_Caret, 0, static_cast<int>(text.size()));
	for (const char32_t code : typed) {
		if (m_CharacterLimit > 0 && text.size() >= static_cast<std::size_t>(m_CharacterLimit)) {
			break;
		}
		if (Accepts(code, text, caret)) {
			text.insert(text.begin() + caret, code);
			++caret;
		}
	}
	// Stored before Commit, so that listeners see the new caret and any move they make is not
	// overwritten.
	m_Caret = caret;
	Commit(text);
}

void InputField::Edit(const KeyCode key) {
	std::u32string text = DecodeUtf8(m_Text);
	const int length = static_cast<int>(text.size());
	const int caret = std::clamp(m_Caret, 0, length);
	switch (key) {
	case KeyCode::Backspace:
		if (caret > 0) {
			text.erase(static_cast<std::size_t>(caret - 1), 1);
			m_Caret = caret - 1;
			Commit(text);
		}
		break;
	case KeyCode::Delete:
		if (caret < length) {
			text.erase(static_cast<std::size_t>(caret), 1);
			Commit(text);
		}
		break;
	case KeyCode::LeftArrow: m_Caret = std::max(caret - 1, 0); break;
	case KeyCode::RightArrow: m_Caret = std::min(caret + 1, length); break;
	case KeyCode::Home: m_Caret = 0; break;
	case KeyCode::End: m_Caret = length; break;
	case KeyCode::Return: DeactivateInputField(); break;
	default: break;
	}
}
} // namespace Engine
