/*
 * Keeps the display facts and settles unknown or unusable values into ones callers can use. The
 * safe area is stored as given and clipped on each read, so it fits the size set last, whichever
 * setter ran first.
 */
#include "engine/input/ScreenDevice.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {
void ScreenDevice::SetSize(int width, int height) {
	m_Width = std::max(width, 0);
	m_Height = std::max(height, 0);
}

void ScreenDevice::SetDpi(float dpi) {
	// Zero is the one stored form of unknown, which dpi() tests for.
	m_Dpi = std::isfinite(dpi) && dpi > 0.0f ? dpi : 0.0f;
}

void ScreenDevice::SetSafeArea(const Rect& area) {
	m_SafeArea = area;
	m_HasSafeArea = true;
}

float ScreenDevice::dpi() const {
	if (m_Dpi > 0.0f) {
		return m_Dpi;
	}
	if (!m_LoggedDpiFallback) {
		Log::Write(LogType::Warning, "[Screen] The display reports no dpi, using 160");
		m_LoggedDpiFallback = true;
	}
	return FALLBACK_DPI;
}

Rect ScreenDevice::safeArea() const {
	const float width = static_cast<float>(m_Width);
	const float height = static_cast<float>(m_Height);
	const Rect& area = m_SafeArea;
	const bool finite =
	    std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) && std::isfinite(area.height);
	if (!m_HasSafeArea || !finite) {
		return {0.0f, 0.0f, width, height};
	}
	// A backend's area may reach past the screen; only the part inside the screen is safe to use.
	const float left = std::clamp(area.x, 0.0f, width);
	const float bottom = std::clamp(area.y, 0.0f, height);
	// Starting the range at left keeps the width from going negative. On a screen 100 wide, x -10
	// and width 50 give left 0, right 40 and width 40.
	const float right = std::clamp(area.x + area.width, left, width);
	const float top = std::clamp(area.y + area.height, bottom, height);
	return {left, bottom, right - left, top - bottom};
}
} // namespace Engine
