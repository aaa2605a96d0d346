#pragma once

#include "engine/math/Rect.h"

namespace Engine {
/// The display's size, density and safe area as the backend reports them.
class ScreenDevice {
public:
	/// Dots per inch assumed when the display does not report its own.
	static constexpr float FALLBACK_DPI = 160.0f;

	/// Sets the size in pixels; the safe area follows it until a safe area of its own is set.
	void SetSize(int width, int height);
	/// Sets the density the display reports; 0, negative or not a number means unknown.
	void SetDpi(float dpi);
	/// Sets the part of the screen (pixels, origin bottom-left) clear of notches and rounded corners; clipped to the
	/// screen.
	void SetSafeArea(const Rect& area);

	[[nodiscard]] int width() const { return m_Width; }
	[[nodiscard]] int height() const { return m_Height; }
	/// The reported density, or FALLBACK_DPI (logged once) when it is unknown.
	[[nodiscard]] float dpi() const;
	/// The safe area, the whole screen unless the backend set one.
	[[nodiscard]] Rect safeArea() const;

private:
	int m_Width = 0;
	int m_Height = 0;
	float m_Dpi = 0.0f;
	Rect m_SafeArea;
	bool m_HasSafeArea = false;
	mutable bool m_LoggedDpiFallback = false;
};
} // namespace Engine
