#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {
/// Children in cells of one size, row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
	enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

	Vector2 cellSize{100.0f, 100.0f};
	Vector2 spacing;
	Constraint constraint = Constraint::Flexible;
	/// Columns or rows for a fixed constraint; at least 1.
	int constraintCount = 2;

	void SetLayout() override;
	[[nodiscard]] Vector2 PreferredSize() const override;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	[[nodiscard]] int ColumnCount(int childCount) const;
};
} // namespace Engine
