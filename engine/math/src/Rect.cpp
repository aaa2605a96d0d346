/*
 * Answers containment and overlap questions for 2D rectangles and maps points to and from
 * fractions of their size. Edges are half-open in Contains.
 */
#include "engine/math/Rect.h"

#include "engine/math/Scalar.h"

namespace Engine {
bool Rect::Contains(const Vector2& point) const {
	// The minimum edges belong to the rectangle and the maximum ones do not, so a point on the
	// border of two adjacent tiles falls in one of them.
	return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
	// Strict comparisons mean that rectangles merely sharing an edge do not overlap.
	return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

Vector2 Rect::PointToNormalized(const Rect& rectangle, const Vector2& point) {
	// InverseLerp clamps, so outside points map to 0 or 1, and a zero-size axis gives 0.
	return {Scalar::InverseLerp(rectangle.x, rectangle.xMax(), point.x),
	        Scalar::InverseLerp(rectangle.y, rectangle.yMax(), point.y)};
}

Vector2 Rect::NormalizedToPoint(const Rect& rectangle, const Vector2& normalized) {
	return {Scalar::Lerp(rectangle.x, rectangle.xMax(), normalized.x),
	        Scalar::Lerp(rectangle.y, rectangle.yMax(), normalized.y)};
}
} // namespace Engine
