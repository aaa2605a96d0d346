/*
 * Holds whole-number coordinates that add, subtract and compare exactly, and turn into Vector3
 * implicitly when float math is needed.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
/// A lattice index or cell coordinate in three dimensions.
struct Vector3Int {
	int x = 0;
	int y = 0;
	int z = 0;

	constexpr Vector3Int() = default;
	constexpr Vector3Int(const int xValue, const int yValue, const int zValue) : x(xValue), y(yValue), z(zValue) {}
	// Integers beyond 2^24 may round: 16777217 becomes 16777216.
	constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

	// Exact comparison per component, without the tolerance that Vector3 applies.
	constexpr bool operator==(const Vector3Int&) const = default;
};

[[nodiscard]] constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
	return {a.x + b.x, a.y + b.y, a.z + b.z};
}
[[nodiscard]] constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
	return {a.x - b.x, a.y - b.y, a.z - b.z};
}
} // namespace Engine
