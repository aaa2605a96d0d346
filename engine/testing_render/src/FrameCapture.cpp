/*
 * Draws a single frame between BeginFrame and Present, reads its pixels back and optionally keeps
 * a PNG copy.
 */
#include "engine/testing_render/FrameCapture.h"

#include <cstdlib>
#include <string>

namespace Engine::Testing {
RgbaImage RenderAndKeep(Display& display, TestLoop& loop, const std::string_view name) {
	display.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
	loop.Step(1);
	display.Present();
	RgbaImage frame = display.ReadPixels();
	// The save's result is discarded, so a failed write does not affect the returned frame.
	if (const char* folder = std::getenv("BRENK_SCREENSHOT_DIR")) {
		(void)frame.SavePng(std::string(folder) + "/" + std::string(name) + ".png");
	}
	return frame;
}
} // namespace Engine::Testing
