/*
 * Runs a desktop window whose frames are drawn offscreen and copied over on Present. Open acquires
 * video, window, context and frame target in that order, and the destructor releases them in
 * reverse, skipping whatever was never acquired. Input goes the other way: PumpEvents drains SDL's
 * queue through the translator, whose state lasts from one call to the next.
 */
#include "sdl/SdlDisplay.h"

#include "engine/log/Log.h"

#include <string>

namespace Engine {
namespace {
// Call this right after the failure, before another SDL call can replace the error text.
std::string SdlFailure(const std::string& what) {
	return what + ": " + SDL_GetError();
}

// Attributes apply to the next context created, so they are set again for each try. The first
// version that works wins; null means none did.
SDL_GLContext CreateCoreContext(SDL_Window* window) {
	for (const GraphicsVersion wanted : CONTEXT_VERSIONS) {
		SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, wanted.Major);
		SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, wanted.Minor);
		if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
			return context;
		}
	}
	return nullptr;
}
} // namespace

std::unique_ptr<Display> SdlDisplay::TryCreate(const DisplaySettings& settings, std::string& failure) {
	auto display = std::make_unique<SdlDisplay>();
	// When Open fails partway, destroying display releases what it had acquired so far.
	if (!display->Open(settings, failure)) {
		return nullptr;
	}
	return display;
}

bool SdlDisplay::Open(const DisplaySettings& settings, std::string& failure) {
	if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
		failure = SdlFailure("No SDL video");
		return false;
	}
	m_VideoStarted = true;
	// SDL reads these attributes when it creates the window and context, so they must be set
	// before both.
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	// Depth and stencil live in the frame target; the window only receives finished frames.
	SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
	SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
	// A phone's screen does not change shape under the game, so neither does the window.
	m_Window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.Width,
	                            settings.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
	if (m_Window == nullptr) {
		failure = SdlFailure("Could not open a window");
		return false;
	}
	m_Context = CreateCoreContext(m_Window);
	if (m_Context == nullptr) {
		failure = SdlFailure("No OpenGL 3.3 core context for the window");
		return false;
	}
	if (SDL_GL_SetSwapInterval(1) != 0) {
		Log::Write(LogType::Warning, "[Render] No vertical sync, frames are not paced by the screen");
	}
	// The drawable is measured in pixels and can exceed the requested size: an 800x600 window may
	// have 1600x1200 pixels on a dense screen.
	int pixelWidth = 0;
	int pixelHeight = 0;
	SDL_GL_GetDrawableSize(m_Window, &pixelWidth, &pixelHeight);
	float dpi = 0.0f;
	if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), &dpi, nullptr, nullptr) != 0) {
		dpi = 0.0f;
	}
	return StartFrames(pixelWidth, pixelHeight, dpi, "window", failure);
}

SdlDisplay::~SdlDisplay() {
	if (m_Context != nullptr) {
		MakeCurrent();
		// The frame target belongs to the base class and would otherwise be destroyed after this
		// body, when its context is already gone.
		ReleaseFrames();
		SDL_GL_DeleteContext(m_Context);
	}
	if (m_Window != nullptr) {
		SDL_DestroyWindow(m_Window);
	}
	if (m_VideoStarted) {
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
	}
}

void SdlDisplay::MakeCurrent() const {
	if (SDL_GL_GetCurrentContext() != m_Context) {
		SDL_GL_MakeCurrent(m_Window, m_Context);
	}
}

void SdlDisplay::Present() {
	MakeCurrent();
	int width = 0;
	int height = 0;
	// The size is asked for on each frame, so the copy fills the window even if its pixel size has
	// changed since the frame target was made.
	SDL_GL_GetDrawableSize(m_Window, &width, &height);
	Target().BlitToDefault(width, height);
	SDL_GL_SwapWindow(m_Window);
}

DisplayEvents SdlDisplay::PumpEvents() {
	// One geometry serves the whole batch: frame size in pixels, window size in the points SDL
	// reports the mouse in.
	SdlEventTranslator::FrameGeometry geometry;
	geometry.PixelWidth = Target().Width();
	geometry.PixelHeight = Target().Height();
	SDL_GetWindowSize(m_Window, &geometry.PointWidth, &geometry.PointHeight);
	DisplayEvents events;
	SDL_Event event;
	while (SDL_PollEvent(&event) != 0) {
		m_Translator.Translate(event, geometry, events);
	}
	return events;
}
} // namespace Engine
