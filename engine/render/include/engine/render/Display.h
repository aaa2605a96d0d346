#pragma once

#include "engine/render/DisplayEvents.h"
#include "engine/render/RgbaImage.h"

#include <memory>
#include <string>

namespace Engine {
/// Where frames go; picked once at start-up.
enum class DisplayBackend {
	/// No graphics at all: frames are only their clear colour, nothing is drawn.
	Null = 0,
	/// An OpenGL context with no window, rendering into an image of the chosen size.
	Offscreen = 1,
	/// A desktop window with an OpenGL context, shaped like a phone held upright.
	Window = 2,
};

struct DisplaySettings {
	DisplayBackend Backend = DisplayBackend::Window;
	/// Window: its size in screen points (the frame may have more pixels on a high-density screen).
	/// Offscreen and null: the frame's size in pixels.
	int Width = 405;
	int Height = 720;
	std::string Title = "Brenk";
};

/// A colour with channels from 0 to 1.
struct ClearColour {
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 1.0f;
};

/// An OpenGL version as major and minor numbers; 0.0 when there is no context.
struct GraphicsVersion {
	int Major = 0;
	int Minor = 0;
};

/// The screen the game draws on: its size, its density, the frame cycle and the platform's events.
class Display {
public:
	/// The dots per inch reported when the platform does not know its screen's density.
	static constexpr float FALLBACK_DPI = 160.0f;

	/// Makes a display of the chosen backend; null when that backend cannot start here, with the reason in failure.
	[[nodiscard]] static std::unique_ptr<Display> Create(const DisplaySettings& settings, std::string& failure);
	/// The same, logging the reason as an error.
	[[nodiscard]] static std::unique_ptr<Display> Create(const DisplaySettings& settings);

	virtual ~Display() = default;
	Display(const Display&) = delete;
	Display& operator=(const Display&) = delete;

	[[nodiscard]] virtual DisplayBackend Backend() const = 0;
	/// The frame's size in pixels.
	[[nodiscard]] virtual int Width() const = 0;
	[[nodiscard]] virtual int Height() const = 0;
	/// Dots per inch of the screen, FALLBACK_DPI when unknown.
	[[nodiscard]] virtual float Dpi() const = 0;
	/// The OpenGL version of the context; 0.0 for the null backend.
	[[nodiscard]] virtual GraphicsVersion Graphics() const = 0;

	/// Starts a frame cleared to the colour; until Present, drawing goes into this frame.
	virtual void BeginFrame(const ClearColour& colour) = 0;
	/// Shows the frame (swaps the window's buffers; nothing to show offscreen or null).
	virtual void Present() = 0;
	/// The frame drawn last, also after it was presented, top row first.
	[[nodiscard]] virtual RgbaImage ReadPixels() const = 0;
	/// Everything the platform reported since the last call; call once per frame.
	[[nodiscard]] virtual DisplayEvents PumpEvents() = 0;

protected:
	Display() = default;
};
} // namespace Engine
