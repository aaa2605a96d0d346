#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
class RectTransform;

/// Screen points against UI rectangles, for any canvas mode.
class ScreenRects {
public:
	/// Whether the rectangle contains the screen point (pixels from the bottom-left): seen through camera, or, without
	/// one, as an overlay canvas places it (its world units are pixels). False when the point's line of sight runs
	/// along the rectangle's plane.
	[[nodiscard]] static bool Contains(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
};
} // namespace Engine
