/*
 * Resizes its object to the preferred size of its content, on the axes whose fit mode asks for it.
 * The size comes from a LayoutGroup if there is one, else a LayoutElement, else a Text; with none
 * of them the current size stands and nothing changes.
 */
#include "engine/ui/ContentFitter.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
void ContentFitter::SetLayout() {
	auto* rect = dynamic_cast<RectTransform*>(&transform());
	if (rect == nullptr) {
		return;
	}
	Vector2 preferred = rect->rect().size();
	const Text* label = GetComponent<Text>();
	if (const LayoutGroup* group = GetComponent<LayoutGroup>()) {
		preferred = group->PreferredSize();
	} else if (const LayoutElement* element = GetComponent<LayoutElement>()) {
		// A negative preferred size counts as unset and keeps the current size on that axis.
		preferred.x = element->preferredWidth >= 0.0f ? element->preferredWidth : preferred.x;
		preferred.y = element->preferredHeight >= 0.0f ? element->preferredHeight : preferred.y;
	} else if (label != nullptr) {
		preferred.x = label->preferredWidth();
	}
	const Vector2 current = rect->rect().size();
	if (label != nullptr && GetComponent<LayoutGroup>() == nullptr && GetComponent<LayoutElement>() == nullptr) {
		// A label wraps at the width it ends up with.
		preferred.y = label->PreferredHeightAt(horizontalFit == FitMode::PreferredSize ? preferred.x : current.x);
	}
	// With stretched anchors the size delta is what is left after the parent's share.
	Vector2 sizeDelta = rect->sizeDelta();
	if (horizontalFit == FitMode::PreferredSize) {
		// Stretched over a parent 300 wide, a delta of -100 gives a width of 200; a preferred 250
		// adds 50, and the delta of -50 gives 250.
		sizeDelta.x += preferred.x - current.x;
	}
	if (verticalFit == FitMode::PreferredSize) {
		sizeDelta.y += preferred.y - current.y;
	}
	rect->SetSizeDelta(sizeDelta);
}
} // namespace Engine
