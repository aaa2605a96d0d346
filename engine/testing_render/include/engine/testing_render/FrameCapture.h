#pragma once

#include "engine/render/Display.h"
#include "engine/testing/TestLoop.h"

#include <string_view>

namespace Engine::Testing {
/// Runs one frame drawn into display and reads it back. When $BRENK_SCREENSHOT_DIR names a folder the frame is also
/// saved there as <name>.png, for a person to look at.
[[nodiscard]] RgbaImage RenderAndKeep(Display& display, TestLoop& loop, std::string_view name);
} // namespace Engine::Testing
