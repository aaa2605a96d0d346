/*
 * Gives layout groups their shared steps: choosing the children, measuring them, aligning the
 * block and placing each child. Offsets run right and down from the group's top-left corner, and
 * PlaceChild turns them into anchored positions. Inactive children and those marked ignoreLayout
 * take no part.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
// Relies on anchors numbered row by row, three to a row: value 5 gives x = 2 / 2 = 1 and y = 1 / 2
// = 0.5.
Vector2 LayoutGroup::AlignmentFraction(const TextAnchor alignment) {
	const int value = static_cast<int>(alignment);
	return {static_cast<float>(value % 3) / 2.0f, static_cast<float>(value / 3) / 2.0f};
}

RectTransform& LayoutGroup::rectTransform() const {
	return RectTransform::Of(*this);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
	std::vector<RectTransform*> children;
	const Transform& self = transform();
	for (int i = 0; i < self.childCount(); ++i) {
		auto* child = dynamic_cast<RectTransform*>(self.GetChild(i));
		if (child == nullptr || !child->sceneObject().activeSelf()) {
			continue;
		}
		const LayoutElement* element = child->GetComponent<LayoutElement>();
		if (element == nullptr || !element->ignoreLayout) {
			children.push_back(child);
		}
	}
	return children;
}

// A negative preferred size means unset, and the child keeps its own size on that axis.
Vector2 LayoutGroup::ChildSize(const RectTransform& child) {
	Vector2 size = child.rect().size();
	if (const LayoutElement* element = child.GetComponent<LayoutElement>()) {
		size.x = element->preferredWidth >= 0.0f ? element->preferredWidth : size.x;
		size.y = element->preferredHeight >= 0.0f ? element->preferredHeight : size.y;
	}
	return size;
}

void LayoutGroup::PlaceChild(RectTransform& child, const Vector2& topLeftOffset, const Vector2& size) const {
	// With both anchors on one point, the size delta is the child's whole size.
	child.SetAnchorMin({0.0f, 1.0f});
	child.SetAnchorMax({0.0f, 1.0f});
	child.SetSizeDelta(size);
	const Vector2& pivot = child.pivot();
	// Offsets grow downwards but y grows upwards. A 100 by 40 child with a centred pivot at offset
	// (10, 20) lands at (60, -40).
	child.SetAnchoredPosition({topLeftOffset.x + size.x * pivot.x, -topLeftOffset.y - size.y * (1.0f - pivot.y)});
}

Vector2 LayoutGroup::BlockOffset(const Vector2& blockSize) const {
	const Vector2 space = rectTransform().rect().size();
	const Vector2 inner{space.x - padding.left - padding.right, space.y - padding.top - padding.bottom};
	const Vector2 fraction = AlignmentFraction(childAlignment);
	return {padding.left + (inner.x - blockSize.x) * fraction.x, padding.top + (inner.y - blockSize.y) * fraction.y};
}
} // namespace Engine
