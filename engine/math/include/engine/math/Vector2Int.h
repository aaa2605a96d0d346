/*
 * Provides an integer coordinate pair that compares exactly and can key a hashed container. It
 * widens implicitly to Vector2, while the way back goes through a named rounding function, so the
 * caller picks the direction.
 */
#pragma once

#include "engine/math/Vector2.h"

#include <cstddef>
#include <functional>

namespace Engine {
/// A grid cell or pixel coordinate.
struct Vector2Int {
	int x = 0;
	int y = 0;

	constexpr Vector2Int() = default;
	constexpr Vector2Int(const int xValue, const int yValue) : x(xValue), y(yValue) {}
	// Floats hold integers exactly only up to 16,777,216 in magnitude; larger coordinates may be
	// rounded.
	constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

	static const Vector2Int zero;
	static const Vector2Int one;
	static const Vector2Int up;
	static const Vector2Int down;
	static const Vector2Int left;
	static const Vector2Int right;

	[[nodiscard]] float magnitude() const;
	// The sum must fit in an int: (30000, 30000) gives 1,800,000,000, close to the limit of
	// 2,147,483,647.
	[[nodiscard]] constexpr int sqrMagnitude() const { return x * x + y * y; }
	[[nodiscard]] static float Distance(const Vector2Int& a, const Vector2Int& b);
	[[nodiscard]] static Vector2Int FloorToInt(const Vector2& value);
	[[nodiscard]] static Vector2Int CeilToInt(const Vector2& value);
	/// Rounds half-way values to the even neighbour.
	[[nodiscard]] static Vector2Int RoundToInt(const Vector2& value);

	constexpr bool operator==(const Vector2Int&) const = default;
};

[[nodiscard]] constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
	return {a.x + b.x, a.y + b.y};
}
[[nodiscard]] constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
	return {a.x - b.x, a.y - b.y};
}
[[nodiscard]] constexpr Vector2Int operator*(const Vector2Int& a, const int s) {
	return {a.x * s, a.y * s};
}
} // namespace Engine

template <> struct std::hash<Engine::Vector2Int> {
	std::size_t operator()(const Engine::Vector2Int& value) const noexcept {
		// Packs x into the high 32 bits and y into the low ones, so different cells give different
		// keys. The unsigned cast stops a negative y from sign-extending over x: (1, -1) becomes
		// 0x1FFFFFFFF.
		return std::hash<long long>{}((static_cast<long long>(value.x) << 32) ^ static_cast<unsigned>(value.y));
	}
};
