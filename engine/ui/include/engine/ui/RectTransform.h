#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>

namespace Engine {
/// The placement of a UI element: a rectangle placed against its parent rectangle by anchors (fractions of the
/// parent's size), a pivot (a fraction of its own size) and offsets. The local position stays the stored truth, so
/// moving the transform moves the anchored position with it; a change of a rectangle's size or pivot keeps its
/// children's anchored positions.
class RectTransform : public Transform {
public:
	RectTransform() = default;
	/// A copy carries the geometry; its rectangle is worked out again under its new parent.
	RectTransform(const RectTransform& other);

	[[nodiscard]] const Vector2& anchorMin() const { return m_AnchorMin; }
	[[nodiscard]] const Vector2& anchorMax() const { return m_AnchorMax; }
	[[nodiscard]] const Vector2& pivot() const { return m_Pivot; }
	[[nodiscard]] const Vector2& sizeDelta() const { return m_SizeDelta; }
	/// Keeps the anchored position and size delta.
	void SetAnchorMin(const Vector2& anchor);
	void SetAnchorMax(const Vector2& anchor);
	/// Keeps the anchored position: the rectangle moves around the pivot's fixed spot.
	void SetPivot(const Vector2& pivot);
	void SetSizeDelta(const Vector2& sizeDelta);

	/// The pivot's position relative to the anchors' reference point.
	[[nodiscard]] Vector2 anchoredPosition() const;
	void SetAnchoredPosition(const Vector2& position);
	[[nodiscard]] Vector3 anchoredPosition3D() const;
	void SetAnchoredPosition3D(const Vector3& position);
	/// Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right anchor.
	[[nodiscard]] Vector2 offsetMin() const;
	[[nodiscard]] Vector2 offsetMax() const;
	void SetOffsetMin(const Vector2& offset);
	void SetOffsetMax(const Vector2& offset);

	/// The rectangle in local space: its lower-left corner relative to the pivot, and its size.
	[[nodiscard]] Rect rect() const;
	/// Corners in local space: lower-left, upper-left, upper-right, lower-right.
	[[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
	/// Corners in world space, same order.
	[[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;

	/// The RectTransform of component's object, swapped in for its plain Transform when it has none yet.
	[[nodiscard]] static RectTransform& Of(const Component& component);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnParentChanged() override { MarkRectDirty(); }

private:
	friend class Canvas;

	/// The parent's rectangle, or an empty one at the origin for a root.
	[[nodiscard]] Rect ParentRect() const;
	[[nodiscard]] Vector2 AnchorReference() const;
	/// Runs change, then puts every child rectangle back at the anchored position it had before.
	template <typename Change> void ChangeGeometry(const Change& change);
	/// Drops the cached rectangle of this transform and of the rectangles sized by it.
	void MarkRectDirty();

	Vector2 m_AnchorMin{0.5f, 0.5f};
	Vector2 m_AnchorMax{0.5f, 0.5f};
	Vector2 m_Pivot{0.5f, 0.5f};
	Vector2 m_SizeDelta{100.0f, 100.0f};
	// As with the world matrices, a clean rectangle has a clean parent rectangle.
	mutable Rect m_Rect;
	mutable bool m_RectDirty = true;
};
} // namespace Engine
