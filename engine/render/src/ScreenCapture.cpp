/*
 * Reads the backend's current frame and either saves it as a PNG or turns it into a texture.
 * Without a frame, the first logs an error and the second quietly returns null.
 */
#include "engine/render/ScreenCapture.h"

#include "RenderBackend.h"
#include "engine/log/Log.h"

#include <cstring>

namespace Engine {
bool ScreenCapture::CaptureScreenshot(const std::string& path) {
	const RgbaImage frame = Detail::CurrentBackend().ReadFrame();
	if (frame.IsEmpty()) {
		Log::Write(LogType::Error, "[ScreenCapture] There is no frame to capture into " + path);
		return false;
	}
	return frame.SavePng(path);
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
	const RgbaImage frame = Detail::CurrentBackend().ReadFrame();
	if (frame.IsEmpty()) {
		return nullptr;
	}
	auto texture = std::make_shared<Texture2D>(frame.Width, frame.Height, TextureFormat::RGBA32, false);
	std::vector<Color32> pixels(static_cast<std::size_t>(frame.Width) * frame.Height);
	// With three rows, texture row 0 takes frame row 2. The raw copy relies on Color32 being four
	// bytes in the frame's channel order.
	for (int row = 0; row < frame.Height; ++row) {
		// Frames start at the top row, textures at the bottom one.
		std::memcpy(pixels.data() + static_cast<std::size_t>(row) * frame.Width, frame.At(0, frame.Height - 1 - row),
		            static_cast<std::size_t>(frame.Width) * 4);
	}
	texture->SetPixels32(pixels);
	texture->Apply(false);
	return texture;
}
} // namespace Engine
