/*
 * Lines children up along one axis, chosen by m_Vertical, and aligns them on the other.
 * PreferredSize sums sizes and gaps along the axis and takes the largest size across it. SetLayout
 * removes the padding from that result, aligns the block as a whole and then advances child by
 * child.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
	const std::vector<RectTransform*> children = LayoutChildren();
	float along = 0.0f;
	float across = 0.0f;
	for (const RectTransform* child : children) {
		const Vector2 size = ChildSize(*child);
		along += m_Vertical ? size.y : size.x;
		across = std::max(across, m_Vertical ? size.x : size.y);
	}
	// An empty list must skip this, since its unsigned size minus 1 would wrap round.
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
			// In a block 100 wide, a centred child of 40 starts (100 - 40) * 0.5 = 30 in.
			PlaceChild(*child, {origin.x + (block.x - size.x) * crossFraction, origin.y + along}, size);
			along += size.y + spacing;
		} else {
			PlaceChild(*child, {origin.x + along, origin.y + (block.y - size.y) * crossFraction}, size);
			along += size.x + spacing;
		}
	}
}
} // namespace Engine
