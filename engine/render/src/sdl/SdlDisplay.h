#pragma once

#include "engine/render/Display.h"
#include "opengl/GlDisplay.h"
#include "sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Engine {
/// A desktop window through SDL2 with an OpenGL core context. Frames are drawn into a frame target of the window's
/// pixel size and copied to the window when presented.
class SdlDisplay final : public GlDisplay {
public:
	/// Null, with the reason in failure, when SDL has no video here or no OpenGL 3.3 core context can be made.
	[[nodiscard]] static std::unique_ptr<Display> TryCreate(const DisplaySettings& settings, std::string& failure);
	SdlDisplay() = default;
	~SdlDisplay() override;

	[[nodiscard]] DisplayBackend Backend() const override { return DisplayBackend::Window; }
	void Present() override;
	[[nodiscard]] DisplayEvents PumpEvents() override;

private:
	[[nodiscard]] bool Open(const DisplaySettings& settings, std::string& failure);
	void MakeCurrent() const override;

	bool m_VideoStarted = false;
	SDL_Window* m_Window = nullptr;
	SDL_GLContext m_Context = nullptr;
	SdlEventTranslator m_Translator;
};
} // namespace Engine
