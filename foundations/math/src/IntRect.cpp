/*
 * Integer rectangle arithmetic built on inclusive last cells: a rectangle covers x up to xMax and
 * y up to yMax. Edges, areas and overlaps are computed in 64 bits and narrowed only when stored or
 * returned.
 */
#include "foundations/math/IntRect.h"

#include <algorithm>
#include <cstdint>

namespace Tarvo::Math {
namespace {
// Sums run in 64 bits so that no rectangle near the integer limits overflows; results that do not fit wrap, as
// 32-bit integer arithmetic would.
int Wrap(std::int64_t value) {
	return static_cast<int>(value);
}

// Start 3 with length 4 ends at 6; length 0 ends one before its start.
std::int64_t Last(int start, int length) {
	return std::int64_t{start} + length - 1;
}
} // namespace

int IntRect::xMax() const {
	return Wrap(Last(x, width));
}

int IntRect::yMax() const {
	return Wrap(Last(y, height));
}

// Division truncates toward zero: columns 0 to 3 give 1, columns -4 to -1 give -2.
Engine::Vector2Int IntRect::Center() const {
	return {Wrap((std::int64_t{x} + xMax()) / 2), Wrap((std::int64_t{y} + yMax()) / 2)};
}

int IntRect::Area() const {
	return Wrap(std::int64_t{width} * height);
}

// The far edge is exclusive, so a zero or negative width or height contains nothing.
bool IntRect::Contains(int px, int py) const {
	return x <= px && px < std::int64_t{x} + width && y <= py && py < std::int64_t{y} + height;
}

void IntRect::Translate(Engine::Vector2Int offset) {
	x = Wrap(std::int64_t{x} + offset.x);
	y = Wrap(std::int64_t{y} + offset.y);
}

IntRect IntRect::Intersect(const IntRect& other) const {
	const std::int64_t left = std::max(x, other.x);
	// The + 1 counts both inclusive ends: columns 0 to 3 and 3 to 6 share one column, while
	// rectangles that merely touch share none.
	const std::int64_t columns = std::int64_t{std::min(xMax(), other.xMax())} - left + 1;
	if (columns <= 0) {
		return EmptyRect;
	}
	const std::int64_t bottom = std::max(y, other.y);
	const std::int64_t rows = std::int64_t{std::min(yMax(), other.yMax())} - bottom + 1;
	if (rows <= 0) {
		return EmptyRect;
	}
	return {Wrap(left), Wrap(bottom), Wrap(columns), Wrap(rows)};
}

// An empty rectangle still stretches the result: x 0 width 4 joined with x 10 width 0 has width
// 10.
IntRect IntRect::Union(const IntRect& other) const {
	const int left = std::min(x, other.x);
	const int bottom = std::min(y, other.y);
	return {left, bottom, Wrap(std::int64_t{std::max(xMax(), other.xMax())} - left + 1),
	        Wrap(std::int64_t{std::max(yMax(), other.yMax())} - bottom + 1)};
}

std::string IntRect::ToString() const {
	return "Rect: " + std::to_string(x) + "," + std::to_string(y) + " | " + std::to_string(width) + "," +
	       std::to_string(height);
}
} // namespace Tarvo::Math
