/*
 * Creates a display from the given settings and attaches the scene renderer to it, or returns null
 * without attaching.
 */
#include "engine/testing_render/TestDisplay.h"

#include "engine/render/SceneRenderer.h"
#include "engine/testing/LogCapture.h"

namespace Engine::Testing {
std::unique_ptr<Display> AttachTestDisplay(const DisplayBackend backend, const int width, const int height) {
	DisplaySettings settings;
	settings.Backend = backend;
	settings.Width = width;
	settings.Height = height;
	std::unique_ptr<Display> display;
	{
		// The capture ends with this block, so anything logged while attaching still reaches the
		// test.
		LogCapture quiet;
		display = Display::Create(settings);
	}
	if (display != nullptr) {
		SceneRenderer::Attach(*display);
	}
	return display;
}
} // namespace Engine::Testing
