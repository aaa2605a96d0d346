#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Text;

/// A choice of one option out of a list. A click opens the list of options below it (above it when there is no
/// room below), drawn over every canvas; a click on an option chooses it and closes the list, a press anywhere
/// else closes it. Its labels show their text as written, tags included.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
	struct OptionData {
		std::string text;
		bool operator==(const OptionData&) const = default;
	};

	/// Invoked with the new index after every change of value.
	UIEvent<int> onValueChanged;
	/// Callers edit the list freely; the selection is not moved when it shrinks, and an open list closes.
	std::vector<OptionData> options;

	/// The selected index; may lie outside options once the list was changed.
	[[nodiscard]] int value() const { return m_Value; }
	/// Brings an index outside the options into range (0 when there are none) with a warning; invokes
	/// onValueChanged at once when the index changes.
	void SetValue(int value);
	/// The label showing the selected option's text; may be null.
	[[nodiscard]] Text* captionText() const;
	void SetCaptionText(Text* caption);
	/// Shows the selected option's text in the caption now.
	void RefreshShownValue();
	/// Canvas units per option in the open list; 0 or less takes the dropdown's own height.
	[[nodiscard]] float itemHeight() const { return m_ItemHeight; }
	void SetItemHeight(const float height) { m_ItemHeight = height; }

	/// Opens the list at once; nothing when it is open already, not interactable, or under no canvas.
	void Show();
	/// Closes the list; its objects go at the end of the frame.
	void Hide();
	/// Whether the list is open.
	[[nodiscard]] bool IsExpanded() const;

	void OnPointerClick(PointerEventData& eventData) override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void Update() override;
	void OnDisable() override { Hide(); }

	/// Whether the caption and option labels read their text's tags as styling.
	[[nodiscard]] virtual bool RichTextLabels() const { return false; }

private:
	/// Builds the list's own canvas (blocker, list, items) and gives its root object.
	SceneObject* BuildList();
	void OnItemChosen(int index);

	int m_Value = 0;
	float m_ItemHeight = 0.0f;
	Handle<Text> m_CaptionText;
	Handle<SceneObject> m_List;
	// The options the open list was built from, to notice a change.
	std::vector<OptionData> m_ShownOptions;
};
} // namespace Engine
