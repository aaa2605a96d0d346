#pragma once

#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace Engine {
/// The frame drawn so far, read back from the attached display.
class ScreenCapture {
public:
	/// Writes the current frame as a PNG file; false, with an error, without a display or when it cannot be written.
	static bool CaptureScreenshot(const std::string& path);
	/// The current frame as an RGBA32 texture; null without a display.
	[[nodiscard]] static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
};
} // namespace Engine
