/*
 * Writes an RGBA image to a PNG file, but only if the buffer holds exactly Width * Height * 4
 * bytes, because the encoder reads that many unchecked; 2x2 pixels need 16.
 */
#include "engine/render/RgbaImage.h"

#include "engine/log/Log.h"

#include <stb_image_write.h>

namespace Engine {
bool RgbaImage::SavePng(const std::string& path) const {
	const std::size_t expectedBytes = IsEmpty() ? 0 : static_cast<std::size_t>(Width) * Height * 4;
	if (expectedBytes == 0 || Pixels.size() != expectedBytes) {
		Log::Write(LogType::Error, "[Render] No pixels to save as " + path);
		return false;
	}
	if (stbi_write_png(path.c_str(), Width, Height, 4, Pixels.data(), Width * 4) == 0) {
		Log::Write(LogType::Error, "[Render] Could not write the PNG file " + path);
		return false;
	}
	return true;
}
} // namespace Engine
