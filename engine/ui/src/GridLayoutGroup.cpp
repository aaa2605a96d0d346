/*
 * Places children in equal cells, row by row. ColumnCount turns the constraint into a column
 * count, PreferredSize turns that into an outer size with padding, and SetLayout takes the padding
 * off again to align the block.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
int GridLayoutGroup::ColumnCount(const int childCount) const {
	const int count = std::max(constraintCount, 1);
	switch (constraint) {
	case Constraint::FixedColumnCount: return count;
	// Rounds up: 7 children in 3 rows give 9 / 3 = 3 columns. The floor of 1 covers an empty
	// group, as callers divide by the result.
	case Constraint::FixedRowCount: return std::max((childCount + count - 1) / count, 1);
	case Constraint::Flexible: break;
	}
	const float width = rectTransform().rect().width - padding.left - padding.right;
	// One gap is added because n cells have n - 1 gaps: width 320, cells of 100 and spacing 10
	// give 330 / 110 = 3.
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
} // namespace Engine
