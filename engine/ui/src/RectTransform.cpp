/*
 * Derives a rectangle from anchors, pivot and size delta relative to the parent's rectangle. The
 * local position is what is stored; the anchored position is worked out from it, so a change of
 * geometry would shift it. The setters therefore go through ChangeGeometry, which notes the
 * descendants' anchored positions, applies the change, marks the cached rectangles dirty and puts
 * the positions back. The rectangles themselves are computed again on the next read.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {
Vector2 Lerp(const Vector2& a, const Vector2& b, const Vector2& t) {
	return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vector2 Multiply(const Vector2& a, const Vector2& b) {
	return {a.x * b.x, a.y * b.y};
}
} // namespace

namespace {
// Parents before their children: a stretched child changes size with its parent, so its own children must be put
// back too, each against its parent's new rectangle.
void CollectAnchoredPositions(const Transform& parent, std::vector<std::pair<RectTransform*, Vector2>>& kept) {
	for (int i = 0; i < parent.childCount(); ++i) {
		if (auto* child = dynamic_cast<RectTransform*>(parent.GetChild(i))) {
			kept.emplace_back(child, child->anchoredPosition());
			CollectAnchoredPositions(*child, kept);
		}
	}
}
} // namespace

template <typename Change> void RectTransform::ChangeGeometry(const Change& change) {
	std::vector<std::pair<RectTransform*, Vector2>> descendants;
	// Must be read before the change, while the old rectangles still give the old anchored
	// positions.
	CollectAnchoredPositions(*this, descendants);
	change();
	MarkRectDirty();
	for (const auto& [descendant, position] : descendants) {
		descendant->SetAnchoredPosition(position);
	}
}

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other), m_AnchorMin(other.m_AnchorMin), m_AnchorMax(other.m_AnchorMax), m_Pivot(other.m_Pivot),
      m_SizeDelta(other.m_SizeDelta) {}

void RectTransform::MarkRectDirty() {
	// Stopping here is enough: the children were marked along with this one, and computing a
	// child's rectangle reads its parent's first, which would have cleared this flag.
	if (m_RectDirty) {
		return;
	}
	m_RectDirty = true;
	for (int i = 0; i < childCount(); ++i) {
		if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
			child->MarkRectDirty();
		}
	}
}

// Looks like a lookup but may change the object: one with a plain transform gets a RectTransform
// added.
RectTransform& RectTransform::Of(const Component& component) {
	if (auto* rect = dynamic_cast<RectTransform*>(&component.transform())) {
		return *rect;
	}
	return component.sceneObject().AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
	// The anchors move the reference point, so the own anchored position is kept here too;
	// ChangeGeometry restores descendants only.
	const Vector2 kept = anchoredPosition();
	ChangeGeometry([&] { m_AnchorMin = anchor; });
	SetAnchoredPosition(kept);
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
	const Vector2 kept = anchoredPosition();
	ChangeGeometry([&] { m_AnchorMax = anchor; });
	SetAnchoredPosition(kept);
}

void RectTransform::SetPivot(const Vector2& pivot) {
	const Vector2 kept = anchoredPosition();
	ChangeGeometry([&] { m_Pivot = pivot; });
	SetAnchoredPosition(kept);
}

// The size delta plays no part in AnchorReference, so the own anchored position needs no
// restoring.
void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
	ChangeGeometry([&] { m_SizeDelta = sizeDelta; });
}

Rect RectTransform::ParentRect() const {
	if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent())) {
		return parentRect->rect();
	}
	return {};
}

// The point that anchored positions are measured from, in the parent's space. For a parent from x
// = -100 with width 200, anchors 0 and 1 and pivot 0.25 give -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
	const Rect parentRect = ParentRect();
	const Vector2 anchor = Lerp(m_AnchorMin, m_AnchorMax, m_Pivot);
	return parentRect.position() + Multiply(parentRect.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const {
	return Vector2(localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
	const Vector2 local = AnchorReference() + position;
	SetLocalPosition({local.x, local.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
	const Vector2 position = anchoredPosition();
	return {position.x, position.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
	const Vector2 local = AnchorReference() + Vector2(position);
	SetLocalPosition({local.x, local.y, position.z});
}

Rect RectTransform::rect() const {
	if (m_RectDirty) {
		const Vector2 anchorSpan = m_AnchorMax - m_AnchorMin;
		// A parent 200 wide with anchors 0.25 and 0.75 and a delta of 20 gives 20 + 200 * 0.5 =
		// 120; a pivot of 0.5 then puts the left edge at -60.
		const Vector2 size = m_SizeDelta + Multiply(ParentRect().size(), anchorSpan);
		m_Rect = {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
		m_RectDirty = false;
	}
	return m_Rect;
}

Vector2 RectTransform::offsetMin() const {
	return anchoredPosition() - Multiply(m_SizeDelta, m_Pivot);
}

Vector2 RectTransform::offsetMax() const {
	return anchoredPosition() + Multiply(m_SizeDelta, Vector2::one - m_Pivot);
}

// Moves the lower-left corner and leaves the upper-right in place. With size 100, pivot 0.5 and
// position 0, going from -50 to -30 gives size 80 and position 10, so the other edge stays at 50.
void RectTransform::SetOffsetMin(const Vector2& offset) {
	const Vector2 change = offset - offsetMin();
	const Vector2 position = anchoredPosition() + Multiply(change, Vector2::one - m_Pivot);
	SetSizeDelta(m_SizeDelta - change);
	SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
	const Vector2 change = offset - offsetMax();
	const Vector2 position = anchoredPosition() + Multiply(change, m_Pivot);
	SetSizeDelta(m_SizeDelta + change);
	SetAnchoredPosition(position);
}

// The order is bottom-left, top-left, top-right, bottom-right.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
	const Rect r = rect();
	return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
	        Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
	std::array<Vector3, 4> corners = GetLocalCorners();
	const Matrix4x4 toWorld = localToWorldMatrix();
	for (Vector3& corner : corners) {
		corner = toWorld.MultiplyPoint3x4(corner);
	}
	return corners;
}
} // namespace Engine
