/*
 * Maintains an axis-aligned box stored as a center and half-size extents. Growing it converts to
 * corners, widens those and converts back through SetMinMax, while the queries compare corners
 * axis by axis and treat the faces as part of the box.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Scalar.h"

namespace Engine {
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
	// Corners (0, 0, 0) and (4, 2, 2) give extents (2, 1, 1) and center (2, 1, 1).
	extents = (max - min) * 0.5f;
	center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) {
	SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

// Two opposite corners are enough, since the box is aligned to the axes.
void Bounds::Encapsulate(const Bounds& other) {
	Encapsulate(other.min());
	Encapsulate(other.max());
}

// The amount is the total growth per axis: 2 moves each face out by 1. A negative amount shrinks
// the box, with no stop at zero.
void Bounds::Expand(const float amount) {
	extents += Vector3::one * (amount * 0.5f);
}

bool Bounds::Contains(const Vector3& point) const {
	const Vector3 low = min();
	const Vector3 high = max();
	return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
	       point.z <= high.z;
}

bool Bounds::Intersects(const Bounds& other) const {
	const Vector3 low = min();
	const Vector3 high = max();
	const Vector3 otherLow = other.min();
	const Vector3 otherHigh = other.max();
	// Boxes overlap when their ranges meet on all three axes; touching faces count.
	return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
	       low.z <= otherHigh.z && high.z >= otherLow.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
	const Vector3 low = min();
	const Vector3 high = max();
	// A point already inside comes back unchanged.
	return {Scalar::Clamp(point.x, low.x, high.x), Scalar::Clamp(point.y, low.y, high.y),
	        Scalar::Clamp(point.z, low.z, high.z)};
}
} // namespace Engine
