#pragma once

#include "engine/input/ScreenDevice.h"
#include "engine/math/Rect.h"

namespace Engine {
/// The engine-wide screen facts: one ScreenDevice that the display backend (or a test) fills. An engine reset
/// replaces it with a fresh one.
class Screen {
public:
	[[nodiscard]] static ScreenDevice& Device();

	[[nodiscard]] static int width() { return Device().width(); }
	[[nodiscard]] static int height() { return Device().height(); }
	/// The reported density, or the fallback (logged once) when the display reports none.
	[[nodiscard]] static float dpi() { return Device().dpi(); }
	/// Pixels, origin bottom-left; the whole screen unless the backend set a safe area.
	[[nodiscard]] static Rect safeArea() { return Device().safeArea(); }
};
} // namespace Engine
