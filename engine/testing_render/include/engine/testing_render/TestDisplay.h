#pragma once

#include "engine/render/Display.h"

#include <memory>

namespace Engine::Testing {
/// A display of the backend and size with the scene renderer attached to it, its creation's log lines kept out of
/// the test's. Null where none can be made (no OpenGL context on this machine). Call it after the test's TestLoop is
/// made (the loop's reset of the engine would drop the attachment) and SceneRenderer::Detach before the display goes.
[[nodiscard]] std::unique_ptr<Display> AttachTestDisplay(DisplayBackend backend, int width, int height);
} // namespace Engine::Testing
