#pragma once

#include "engine/render/Display.h"
#include "opengl/GlDisplay.h"

#include <epoxy/egl.h>

#include <memory>
#include <string>

namespace Engine {
/// An OpenGL context made through EGL without any window (Mesa's surfaceless or device platform), drawing into a
/// frame of the chosen size; needs no display server, so it runs in tests and on build machines.
class OffscreenDisplay final : public GlDisplay {
public:
	/// Null, with the reason in failure, when no EGL platform here gives an OpenGL 3.3 core context.
	[[nodiscard]] static std::unique_ptr<Display> TryCreate(const DisplaySettings& settings, std::string& failure);
	OffscreenDisplay() = default;
	~OffscreenDisplay() override;

	[[nodiscard]] DisplayBackend Backend() const override { return DisplayBackend::Offscreen; }
	void Present() override;
	[[nodiscard]] DisplayEvents PumpEvents() override { return {}; }

private:
	[[nodiscard]] bool MakeContext(EGLDisplay display);
	void MakeCurrent() const override;

	EGLDisplay m_EglDisplay = EGL_NO_DISPLAY;
	EGLContext m_Context = EGL_NO_CONTEXT;
	// Only where the driver cannot make a context current without a surface.
	EGLSurface m_Pbuffer = EGL_NO_SURFACE;
};
} // namespace Engine
