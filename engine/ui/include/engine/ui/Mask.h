#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <optional>

namespace Engine {
class Transform;

/// Clips the drawing and the hits of everything under its object (its own graphic included) to its rectangle.
/// Masks nest: what lies under several is clipped to all of them. Clipping follows the rectangle as placed on the
/// canvas plane without rotation.
class Mask : public Behaviour {
public:
	/// Whether the world point lies inside every enabled mask at or above transform.
	[[nodiscard]] static bool PassesMasks(const Transform& transform, const Vector3& worldPoint);
	/// The world-space x/y rectangle every enabled mask at or above transform leaves open; none when no mask is
	/// there. An empty rectangle (zero size) when the masks do not overlap.
	[[nodiscard]] static std::optional<Rect> ClipRect(const Transform& transform);
	/// Moves on whenever a mask is turned on or off, so drawn geometry knows its clipping changed.
	[[nodiscard]] static std::uint64_t StateVersion();

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
	void OnEnable() override;
	void OnDisable() override;
};
} // namespace Engine
