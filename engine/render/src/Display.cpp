/*
 * Validates the requested size, then makes the display for the chosen backend. The overload with a
 * failure string reports through it and returns null; the other one wraps it and logs that text
 * instead.
 */
#include "engine/render/Display.h"

#include "DisplayDpi.h"
#include "engine/log/Log.h"
#include "null/NullDisplay.h"
#include "offscreen/OffscreenDisplay.h"
#include "sdl/SdlDisplay.h"

#include <string>

namespace Engine {
float ResolveDpi(const float reported, const char* backendName) {
	// Zero, negative and NaN values all fail this test and get the fallback.
	if (reported > 0.0f) {
		return reported;
	}
	Log::Write(LogType::Warning, std::string("[Render] Screen dpi unknown (") + backendName + "), using 160");
	return Display::FALLBACK_DPI;
}

std::unique_ptr<Display> Display::Create(const DisplaySettings& settings, std::string& failure) {
	if (settings.Width <= 0 || settings.Height <= 0) {
		failure = "Display size must be positive, got " + std::to_string(settings.Width) + "x" +
		          std::to_string(settings.Height);
		return nullptr;
	}
	switch (settings.Backend) {
	case DisplayBackend::Null: return std::make_unique<NullDisplay>(settings);
	case DisplayBackend::Offscreen: return OffscreenDisplay::TryCreate(settings, failure);
	case DisplayBackend::Window: return SdlDisplay::TryCreate(settings, failure);
	}
	// Reached only when the setting holds a value outside the listed backends, since each case
	// returns.
	failure = "Unknown display backend";
	return nullptr;
}

std::unique_ptr<Display> Display::Create(const DisplaySettings& settings) {
	std::string failure;
	std::unique_ptr<Display> display = Create(settings, failure);
	if (display == nullptr) {
		Log::Write(LogType::Error, "[Render] " + failure);
	}
	return display;
}
} // namespace Engine
