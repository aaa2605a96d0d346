/*
 * Builds the open option list on a canvas of its own: a transparent blocker over the whole canvas,
 * then a list with one button row for each option. Render mode, camera and scale factor are copied
 * from the dropdown's root canvas so that both use the same units. The blocker and the rows call
 * back into the dropdown through a handle, so they do nothing once it is gone. The returned layer
 * is the object Hide later destroys.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {
namespace {
// Above any canvas a game builds, so the open list is drawn, and hit, first.
constexpr int LIST_SORTING_ORDER = 30000;
const Color LIST_COLOR{0.94f, 0.94f, 0.94f, 1.0f};
const Color ITEM_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
const Color SELECTED_COLOR{0.78f, 0.86f, 1.0f, 1.0f};
const Color LABEL_COLOR{0.13f, 0.13f, 0.13f, 1.0f};

RectTransform& AddElement(const char* name, Transform& parent) {
	SceneObject& object = SceneObject::Create(name);
	RectTransform& rect = object.AddComponent<RectTransform>();
	rect.SetParent(&parent, false);
	return rect;
}

// Anchors on the parent's corners with a zero size delta make the rect exactly as large as its
// parent; a negative delta set afterwards makes it smaller.
void Stretch(RectTransform& rect) {
	rect.SetAnchorMin({0.0f, 0.0f});
	rect.SetAnchorMax({1.0f, 1.0f});
	rect.SetSizeDelta({0.0f, 0.0f});
	rect.SetAnchoredPosition({0.0f, 0.0f});
}

const Canvas* RootCanvasOf(const Component& component) {
	const Canvas* canvas = component.GetComponentInParent<Canvas>(true);
	while (canvas != nullptr && !canvas->isRootCanvas()) {
		// A canvas that is not a root has a parent transform, so parent() is not null here.
		canvas = canvas->transform().parent()->GetComponentInParent<Canvas>(true);
	}
	return canvas;
}
} // namespace

SceneObject* Dropdown::BuildList() {
	const Canvas* root = RootCanvasOf(*this);
	if (root == nullptr || root->renderMode() == RenderMode::WorldSpace) {
		// Show stores this null as the list, so the dropdown simply stays collapsed.
		return nullptr;
	}
	SceneObject& layer = SceneObject::Create(name() + " List");
	Canvas& canvas = layer.AddComponent<Canvas>();
	canvas.SetRenderMode(root->renderMode());
	canvas.SetWorldCamera(root->worldCamera());
	canvas.SetScaleFactor(root->scaleFactor());
	canvas.SetSortingOrder(LIST_SORTING_ORDER);
	if (root->renderMode() == RenderMode::ScreenSpaceCamera) {
		// FitToScreen leaves the placement of a camera canvas alone, so the layer takes over the
		// root's. This has to happen before the dropdown's corners are converted into the layer's
		// space below.
		layer.transform().SetPositionAndRotation(root->transform().position(), root->transform().rotation());
		layer.transform().SetLocalScale(root->transform().localScale());
	}

	// A press anywhere outside the list lands on the blocker, which closes it.
	RectTransform& blocker = AddElement("Blocker", layer.transform());
	Stretch(blocker);
	blocker.sceneObject().AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
	EventTrigger::Entry close;
	close.eventID = EventTriggerType::PointerDown;
	const Handle<Dropdown> self(this);
	close.callback.AddListener([self](PointerEventData&) {
		if (Dropdown* dropdown = self.Get()) {
			dropdown->Hide();
		}
	});
	blocker.sceneObject().AddComponent<EventTrigger>().triggers.push_back(std::move(close));

	const RectTransform& own = RectTransform::Of(*this);
	const float width = own.rect().width;
	// An item height of zero or less means rows as high as the dropdown itself.
	const float height = m_ItemHeight > 0.0f ? m_ItemHeight : own.rect().height;
	const float listHeight = height * static_cast<float>(options.size());
	RectTransform& list = AddElement("List", layer.transform());
	list.sceneObject().AddComponent<Image>().SetColor(LIST_COLOR);
	list.SetSizeDelta({width, listHeight});
	// Hung from the dropdown's lower-left corner, or stood on its upper-left one when the screen ends first.
	const std::array<Vector3, 4> corners = own.GetWorldCorners();
	// This is where the list's lower edge would lie in the layer's space. On a canvas 600 high
	// yMin is -300: with the corner at -200, a list 90 high ends at -290 and fits, while one 120
	// high would end at -320 and is stood on top instead.
	const float below = canvas.rectTransform().InverseTransformPoint(corners[0]).y - listHeight;
	const bool fitsBelow = below >= canvas.rectTransform().rect().yMin();
	// The pivot is the list's own corner that meets the dropdown: its upper-left one when hanging
	// below, its lower-left one when standing above.
	list.SetPivot({0.0f, fitsBelow ? 1.0f : 0.0f});
	list.SetPosition(fitsBelow ? corners[0] : corners[1]);

	for (std::size_t i = 0; i < options.size(); ++i) {
		RectTransform& item = AddElement("Item", list);
		item.SetAnchorMin({0.0f, 1.0f});
		item.SetAnchorMax({1.0f, 1.0f});
		item.SetPivot({0.5f, 1.0f});
		item.SetSizeDelta({0.0f, height});
		// Rows hang from the list's top edge: with a height of 30 their tops lie at 0, -30, -60
		// and so on.
		item.SetAnchoredPosition({0.0f, -height * static_cast<float>(i)});
		const int index = static_cast<int>(i);
		item.sceneObject().AddComponent<Image>().SetColor(index == m_Value ? SELECTED_COLOR : ITEM_COLOR);
		item.sceneObject().AddComponent<Button>().onClick.AddListener([self, index] {
			if (Dropdown* dropdown = self.Get()) {
				dropdown->OnItemChosen(index);
			}
		});
		RectTransform& labelRect = AddElement("Item Label", item);
		Stretch(labelRect);
		// Margins and font follow the row height: a row 30 high has a label 12 units narrower than
		// the row and a font size of 15.
		labelRect.SetSizeDelta({-height * 0.4f, 0.0f});
		Text& label = labelRect.sceneObject().AddComponent<Text>();
		label.SetRichText(RichTextLabels());
		label.SetText(options[i].text);
		label.SetFontSize(height * 0.5f);
		label.SetAlignment(TextAnchor::MiddleLeft);
		label.SetColor(LABEL_COLOR);
		// Hits go past the label to the image of its row, which carries the button.
		label.SetRaycastTarget(false);
	}
	return &layer;
}
} // namespace Engine
