#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
/// An axis-aligned rectangle by its minimum corner and size (screen and UI space).
struct Rect {
	float x = 0.0f;
	float y = 0.0f;
	float width = 0.0f;
	float height = 0.0f;

	constexpr Rect() = default;
	constexpr Rect(const float xValue, const float yValue, const float widthValue, const float heightValue)
	    : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
	constexpr Rect(const Vector2& position, const Vector2& size)
	    : x(position.x), y(position.y), width(size.x), height(size.y) {}

	[[nodiscard]] static constexpr Rect MinMaxRect(const float xMin, const float yMin, const float xMax,
	                                               const float yMax) {
		return {xMin, yMin, xMax - xMin, yMax - yMin};
	}

	[[nodiscard]] constexpr float xMin() const { return width < 0.0f ? x + width : x; }
	[[nodiscard]] constexpr float yMin() const { return height < 0.0f ? y + height : y; }
	[[nodiscard]] constexpr float xMax() const { return width < 0.0f ? x : x + width; }
	[[nodiscard]] constexpr float yMax() const { return height < 0.0f ? y : y + height; }
	[[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
	[[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
	[[nodiscard]] constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
	[[nodiscard]] constexpr Vector2 min() const { return {xMin(), yMin()}; }
	[[nodiscard]] constexpr Vector2 max() const { return {xMax(), yMax()}; }
	/// Includes the minimum edges, excludes the maximum ones.
	[[nodiscard]] bool Contains(const Vector2& point) const;
	/// True when the two share some area (touching edges do not count).
	[[nodiscard]] bool Overlaps(const Rect& other) const;
	/// Where point lies in the rectangle, 0 to 1 on each axis, clamped.
	[[nodiscard]] static Vector2 PointToNormalized(const Rect& rectangle, const Vector2& point);
	[[nodiscard]] static Vector2 NormalizedToPoint(const Rect& rectangle, const Vector2& normalized);
	bool operator==(const Rect&) const = default;
};
} // namespace Engine
