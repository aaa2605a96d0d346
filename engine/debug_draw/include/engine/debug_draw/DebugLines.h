#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
/// One line of the debug overlay, in world space.
struct DebugLine {
	Vector3 Start;
	Vector3 End;
	Color Colour = Color::white;
	bool DepthTest = true;
	/// Scaled time after which the line is gone.
	float ExpiresAt = 0.0f;
};

/// The debug overlay's lines: added from anywhere on the main thread, drawn by the renderer, dropped at the end of
/// the frame in which their duration ran out.
class DebugLines {
public:
	/// Shows the line in every frame up to the one at duration scaled seconds from now, that one included; 0 or less
	/// shows it in the current frame only.
	static void Add(const Vector3& start, const Vector3& end, const Color& colour, float duration, bool depthTest);
	/// The lines to draw this frame, in the order they were added.
	[[nodiscard]] static const std::vector<DebugLine>& Lines();
};
} // namespace Engine
