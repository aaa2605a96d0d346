#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Engine {
class RectTransform;

struct RectOffset {
	float left = 0.0f;
	float right = 0.0f;
	float top = 0.0f;
	float bottom = 0.0f;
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
	/// Column (x) and row (y) of an alignment, each 0, 0.5 or 1.
	[[nodiscard]] static Vector2 AlignmentFraction(TextAnchor alignment);
};
} // namespace Engine
