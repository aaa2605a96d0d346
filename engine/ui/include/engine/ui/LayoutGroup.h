#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace Engine {
class RectTransform;

struct RectOffset {
	float left = 0.0f;
	float right = 0.0f;
	float top = 0.0f;
	float bottom = 0.0f;
};

/// Sizes a layout takes from an element instead of its rectangle; negative values mean "use the rectangle".
class LayoutElement : public Behaviour {
public:
	bool ignoreLayout = false;
	float preferredWidth = -1.0f;
	float preferredHeight = -1.0f;

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

/// Places the active child rectangles of its object (those not ignoring layout) at the top-left-anchored spots its
/// kind computes, every LateUpdate while enabled, and at once through LayoutRebuilder even while disabled.
class LayoutGroup : public Behaviour {
public:
	RectOffset padding;
	/// Where the children, as a block, sit inside the padded rectangle.
	TextAnchor childAlignment = TextAnchor::UpperLeft;

	/// Moves (and for a grid, sizes) the children now.
	virtual void SetLayout() = 0;
	/// The size the children and padding need.
	[[nodiscard]] virtual Vector2 PreferredSize() const = 0;

	[[nodiscard]] RectTransform& rectTransform() const;

protected:
	void LateUpdate() override { SetLayout(); }

	/// The children taking part, in child order.
	[[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;
	/// Sizes child and puts its top-left corner at offset (x right, y down) from this rectangle's top-left corner.
	void PlaceChild(RectTransform& child, const Vector2& topLeftOffset, const Vector2& size) const;
	/// The offset of a block of size inside the padded rectangle, by childAlignment.
	[[nodiscard]] Vector2 BlockOffset(const Vector2& blockSize) const;
	[[nodiscard]] static Vector2 ChildSize(const RectTransform& child);
};

/// Children in a row (horizontal) or a column, spacing apart.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
	float spacing = 0.0f;

	void SetLayout() override;
	[[nodiscard]] Vector2 PreferredSize() const override;

protected:
	explicit HorizontalOrVerticalLayoutGroup(const bool vertical) : m_Vertical(vertical) {}

private:
	bool m_Vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
	HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
	VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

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

/// Resizes its rectangle to what its layout group (or layout element) prefers, every LateUpdate while enabled.
class ContentFitter : public Behaviour {
public:
	enum class FitMode { Unconstrained = 0, PreferredSize = 2 };
	FitMode horizontalFit = FitMode::Unconstrained;
	FitMode verticalFit = FitMode::Unconstrained;

	void SetLayout();

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void LateUpdate() override { SetLayout(); }
};

class LayoutRebuilder {
public:
	/// Lays out the subtree of rect at once, children before their parents, whether its groups and fitters are
	/// enabled or not.
	static void RebuildLayoutNow(RectTransform& rect);
};
} // namespace Engine
