#pragma once

#include "engine/math/Vector2Int.h"

#include <string>

namespace Tarvo::Math {
/// A rectangle of grid cells: columns x to x + width − 1, rows y to y + height − 1.
struct IntRect {
	/// (0, 0, 0, 0).
	static const IntRect EmptyRect;

	constexpr IntRect() = default;
	constexpr IntRect(int left, int top, int columns, int rows) : x(left), y(top), width(columns), height(rows) {}

	/// The last column and row.
	[[nodiscard]] int xMax() const;
	[[nodiscard]] int yMax() const;
	[[nodiscard]] Engine::Vector2Int BottomLeftCorner() const { return {x, y}; }
	[[nodiscard]] Engine::Vector2Int BottomRightCorner() const { return {xMax(), y}; }
	[[nodiscard]] Engine::Vector2Int TopLeftCorner() const { return {x, yMax()}; }
	[[nodiscard]] Engine::Vector2Int TopRightCorner() const { return {xMax(), yMax()}; }
	/// The middle cell, halves rounded toward zero.
	[[nodiscard]] Engine::Vector2Int Center() const;
	[[nodiscard]] int Area() const;
	[[nodiscard]] bool Contains(Engine::Vector2Int point) const { return Contains(point.x, point.y); }
	[[nodiscard]] bool Contains(int px, int py) const;
	/// Moves the rectangle in place.
	void Translate(Engine::Vector2Int offset);
	/// The cells both cover, or EmptyRect when they share none.
	[[nodiscard]] IntRect Intersect(const IntRect& other) const;
	/// The smallest rectangle holding both.
	[[nodiscard]] IntRect Union(const IntRect& other) const;
	/// "Rect: x,y | width,height".
	[[nodiscard]] std::string ToString() const;

	bool operator==(const IntRect&) const = default;

	int x = 0;
	int y = 0;
	int width = 0;
	int height = 0;
};

inline constexpr IntRect IntRect::EmptyRect{};
} // namespace Tarvo::Math
