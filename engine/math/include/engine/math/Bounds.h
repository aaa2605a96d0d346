#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
/// An axis-aligned box by its centre and half size.
struct Bounds {
	Vector3 center;
	Vector3 extents;

	constexpr Bounds() = default;
	constexpr Bounds(const Vector3& centerValue, const Vector3& size) : center(centerValue), extents(size * 0.5f) {}

	[[nodiscard]] constexpr Vector3 size() const { return extents * 2.0f; }
	void SetSize(const Vector3& size) { extents = size * 0.5f; }
	[[nodiscard]] constexpr Vector3 min() const { return center - extents; }
	[[nodiscard]] constexpr Vector3 max() const { return center + extents; }
	void SetMinMax(const Vector3& min, const Vector3& max);
	/// Grows the box to take in the point.
	void Encapsulate(const Vector3& point);
	void Encapsulate(const Bounds& other);
	/// Grows every side length by amount.
	void Expand(float amount);
	/// Inclusive of the faces.
	[[nodiscard]] bool Contains(const Vector3& point) const;
	/// Inclusive of touching faces.
	[[nodiscard]] bool Intersects(const Bounds& other) const;
	[[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const;
	bool operator==(const Bounds&) const = default;
};
} // namespace Engine
