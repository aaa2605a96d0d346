#pragma once

#include "engine/render/Display.h"
#include "engine/render/DrawRecord.h"

namespace Engine {
/// Draws the scene's cameras at every frame's Render phase. Without a display attached, nothing is drawn and GPU
/// work (render textures, blits, compute) is only recorded, as with the null display.
class SceneRenderer {
public:
	/// From now on draws into display, which must outlive the attachment: an OpenGL display gets the OpenGL backend,
	/// the null display the recording one. Replaces an earlier attachment.
	static void Attach(Display& display);
	/// Frees the GPU copies of every asset; call before the display goes.
	static void Detach();
	[[nodiscard]] static bool IsAttached();
	/// The attached display's frame size in pixels (405 x 720 when none is attached).
	[[nodiscard]] static int ScreenWidth();
	[[nodiscard]] static int ScreenHeight();
	/// Draws every enabled camera now, lowest depth first, into the frame begun on the display.
	static void RenderCameras();
	/// What the last RenderCameras drew.
	[[nodiscard]] static const FrameRecord& LastFrame();
};
} // namespace Engine
