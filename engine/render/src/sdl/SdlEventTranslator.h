#pragma once

#include "engine/render/DisplayEvents.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace Engine {
/// Turns SDL events into the display's events: positions into frame pixels from the bottom-left, touch fingers into
/// small ids, the mouse into finger 0, platform keys into key codes.
class SdlEventTranslator {
public:
	struct FrameGeometry {
		/// The frame in pixels and the window in SDL's points; they differ on a high-density screen.
		int PixelWidth = 0;
		int PixelHeight = 0;
		int PointWidth = 0;
		int PointHeight = 0;
	};

	/// Appends what the event means to the list; events the game has no use for are dropped.
	void Translate(const SDL_Event& event, const FrameGeometry& geometry, DisplayEvents& out);

private:
	void TranslateWindow(const SDL_WindowEvent& event, DisplayEvents& out);
	void TranslateFinger(const SDL_TouchFingerEvent& event, const FrameGeometry& geometry, DisplayEvents& out);
	[[nodiscard]] int HeldFingerId(SDL_FingerID finger) const;
	[[nodiscard]] int AcquireFingerId(SDL_FingerID finger);

	// Index is the reported finger id; the entry is the SDL finger down under it, empty once it went up.
	std::vector<std::optional<SDL_FingerID>> m_Fingers;
	bool m_Paused = false;
};

/// The key code of an SDL key; KeyCode::None for keys the game does not read.
[[nodiscard]] KeyCode ToKeyCode(SDL_Keycode key);
} // namespace Engine
