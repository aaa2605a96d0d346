/*
 * Holds the index of the chosen option, mirrors it in the caption and opens or closes the option
 * list. A click opens the list from BuildList; choosing an item goes through SetValue, which
 * updates the caption before it notifies listeners. The options are copied on opening so that
 * Update can notice a change and close the list.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Engine {
void Dropdown::SetValue(const int value) {
	const int count = static_cast<int>(options.size());
	// Without options the upper bound would be -1, below the lower one, which std::clamp does not
	// allow; the max makes it 0.
	const int clamped = std::clamp(value, 0, std::max(0, count - 1));
	if (clamped != value) {
		Log::Write(LogType::Warning, "[Dropdown] Index " + std::to_string(value) + " is outside the " +
		                                 std::to_string(count) + " options of " + name() + ", using " +
		                                 std::to_string(clamped));
	}
	if (clamped == m_Value) {
		return;
	}
	m_Value = clamped;
	RefreshShownValue();
	onValueChanged.Invoke(m_Value);
}

Text* Dropdown::captionText() const {
	return m_CaptionText.Get();
}

void Dropdown::SetCaptionText(Text* caption) {
	m_CaptionText = caption;
	RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
	Text* caption = m_CaptionText.Get();
	if (caption == nullptr) {
		return;
	}
	caption->SetRichText(RichTextLabels());
	// The options can shrink without m_Value following, and the caption is then left empty.
	const bool inRange = m_Value >= 0 && m_Value < static_cast<int>(options.size());
	caption->SetText(inRange ? options[static_cast<std::size_t>(m_Value)].text : std::string());
}

void Dropdown::Show() {
	if (IsExpanded() || !IsInteractable()) {
		return;
	}
	m_List = BuildList();
	if (m_List) {
		m_ShownOptions = options;
	}
}

void Dropdown::Hide() {
	if (SceneObject* list = m_List.Get()) {
		Object::Destroy(list);
	}
	m_List = nullptr;
	m_ShownOptions.clear();
}

bool Dropdown::IsExpanded() const {
	return m_List.Get() != nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& /*eventData*/) {
	if (IsInteractable()) {
		Show();
	}
}

void Dropdown::Update() {
	// A list built from other options would choose by the wrong index.
	if (IsExpanded() && options != m_ShownOptions) {
		Hide();
	}
}

void Dropdown::OnItemChosen(const int index) {
	// Hiding first means that a listener of onValueChanged may open the list again without it
	// being closed right after.
	Hide();
	SetValue(index);
}
} // namespace Engine
