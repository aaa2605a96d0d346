#include "engine/ui/ContentFitter.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
void ContentFitter::SetLayout() {
	auto* rect = dynamic_cast<RectTransform*>(&transform());
	if (rect == nullptr) {
		return;
	}
	Vector2 preferred = rect->rect().size();
	if (const LayoutGroup* group = GetComponent<LayoutGroup>()) {
		preferred = group->PreferredSize();
	} else if (const LayoutElement* element = GetComponent<LayoutElement>()) {
		preferred.x = element->preferredWidth >= 0.0f ? element->preferredWidth : preferred.x;
		preferred.y = element->preferredHeight >= 0.0f ? element->preferredHeight : preferred.y;
	}
	// With stretched anchors the size delta is what is left after the parent's share.
	const Vector2 current = rect->rect().size();
	Vector2 sizeDelta = rect->sizeDelta();
	if (horizontalFit == FitMode::PreferredSize) {
		sizeDelta.x += preferred.x - current.x;
	}
	if (verticalFit == FitMode::PreferredSize) {
		sizeDelta.y += preferred.y - current.y;
	}
	rect->SetSizeDelta(sizeDelta);
}
} // namespace Engine
