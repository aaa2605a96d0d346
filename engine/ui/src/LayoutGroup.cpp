#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {
// Column (x) and row (y) of an alignment, each 0, 0.5 or 1.
Vector2 AlignmentFraction(const TextAnchor alignment) {
	const int value = static_cast<int>(alignment);
	return {static_cast<float>(value % 3) / 2.0f, static_cast<float>(value / 3) / 2.0f};
}
} // namespace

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

Vector2 LayoutGroup::ChildSize(const RectTransform& child) {
	Vector2 size = child.rect().size();
	if (const LayoutElement* element = child.GetComponent<LayoutElement>()) {
		size.x = element->preferredWidth >= 0.0f ? element->preferredWidth : size.x;
		size.y = element->preferredHeight >= 0.0f ? element->preferredHeight : size.y;
	}
	return size;
}

void LayoutGroup::PlaceChild(RectTransform& child, const Vector2& topLeftOffset, const Vector2& size) const {
	child.SetAnchorMin({0.0f, 1.0f});
	child.SetAnchorMax({0.0f, 1.0f});
	child.SetSizeDelta(size);
	const Vector2& pivot = child.pivot();
	child.SetAnchoredPosition({topLeftOffset.x + size.x * pivot.x, -topLeftOffset.y - size.y * (1.0f - pivot.y)});
}

Vector2 LayoutGroup::BlockOffset(const Vector2& blockSize) const {
	const Vector2 space = rectTransform().rect().size();
	const Vector2 inner{space.x - padding.left - padding.right, space.y - padding.top - padding.bottom};
	const Vector2 fraction = AlignmentFraction(childAlignment);
	return {padding.left + (inner.x - blockSize.x) * fraction.x, padding.top + (inner.y - blockSize.y) * fraction.y};
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
	const std::vector<RectTransform*> children = LayoutChildren();
	float along = 0.0f;
	float across = 0.0f;
	for (const RectTransform* child : children) {
		const Vector2 size = ChildSize(*child);
		along += m_Vertical ? size.y : size.x;
		across = std::max(across, m_Vertical ? size.x : size.y);
	}
	if (!children.empty()) {
		along += spacing * static_cast<float>(children.size() - 1);
	}
	const Vector2 block = m_Vertical ? Vector2{across, along} : Vector2{along, across};
	return {block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
	const Vector2 preferred = PreferredSize();
	const Vector2 block{preferred.x - padding.left - padding.right, preferred.y - padding.top - padding.bottom};
	const Vector2 origin = BlockOffset(block);
	const float crossFraction = m_Vertical ? AlignmentFraction(childAlignment).x : AlignmentFraction(childAlignment).y;
	float along = 0.0f;
	for (RectTransform* child : LayoutChildren()) {
		const Vector2 size = ChildSize(*child);
		if (m_Vertical) {
			PlaceChild(*child, {origin.x + (block.x - size.x) * crossFraction, origin.y + along}, size);
			along += size.y + spacing;
		} else {
			PlaceChild(*child, {origin.x + along, origin.y + (block.y - size.y) * crossFraction}, size);
			along += size.x + spacing;
		}
	}
}

int GridLayoutGroup::ColumnCount(const int childCount) const {
	const int count = std::max(constraintCount, 1);
	switch (constraint) {
	case Constraint::FixedColumnCount: return count;
	case Constraint::FixedRowCount: return std::max((childCount + count - 1) / count, 1);
	case Constraint::Flexible: break;
	}
	const float width = rectTransform().rect().width - padding.left - padding.right;
	const int fits = static_cast<int>((width + spacing.x) / (cellSize.x + spacing.x));
	return std::max(fits, 1);
}

Vector2 GridLayoutGroup::PreferredSize() const {
	const int children = static_cast<int>(LayoutChildren().size());
	const int columns = std::min(ColumnCount(children), std::max(children, 1));
	const int rows = std::max((children + columns - 1) / columns, 1);
	const float width = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
	const float height = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
	return {width + padding.left + padding.right, height + padding.top + padding.bottom};
}

void GridLayoutGroup::SetLayout() {
	const std::vector<RectTransform*> children = LayoutChildren();
	const Vector2 preferred = PreferredSize();
	const Vector2 origin =
	    BlockOffset({preferred.x - padding.left - padding.right, preferred.y - padding.top - padding.bottom});
	const int columns = ColumnCount(static_cast<int>(children.size()));
	for (std::size_t i = 0; i < children.size(); ++i) {
		const int column = static_cast<int>(i) % columns;
		const int row = static_cast<int>(i) / columns;
		PlaceChild(*children[i],
		           {origin.x + static_cast<float>(column) * (cellSize.x + spacing.x),
		            origin.y + static_cast<float>(row) * (cellSize.y + spacing.y)},
		           cellSize);
	}
}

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

void LayoutRebuilder::RebuildLayoutNow(RectTransform& rect) {
	for (int i = 0; i < rect.childCount(); ++i) {
		if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) {
			RebuildLayoutNow(*child);
		}
	}
	for (LayoutGroup* group : rect.GetComponents<LayoutGroup>()) {
		group->SetLayout();
	}
	for (ContentFitter* fitter : rect.GetComponents<ContentFitter>()) {
		fitter->SetLayout();
	}
	// A fitted size moves the children of a group aligned to anything but the top-left.
	for (LayoutGroup* group : rect.GetComponents<LayoutGroup>()) {
		group->SetLayout();
	}
}
} // namespace Engine
