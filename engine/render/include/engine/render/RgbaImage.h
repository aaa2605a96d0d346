#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
/// Pixels of a frame or texture: four bytes (R, G, B, A) a pixel, rows from the top of the image down.
struct RgbaImage {
	int Width = 0;
	int Height = 0;
	std::vector<std::uint8_t> Pixels;

	[[nodiscard]] bool IsEmpty() const { return Width <= 0 || Height <= 0; }
	/// The four bytes of the pixel in column x of row y (0 is the top row); no bounds check.
	[[nodiscard]] const std::uint8_t* At(int x, int y) const {
		return Pixels.data() + (static_cast<std::size_t>(y) * Width + x) * 4;
	}
	/// Writes the image as a PNG file; false (after a log line) when it is empty or the file cannot be written.
	bool SavePng(const std::string& path) const;
};
} // namespace Engine
