#pragma once

#include "engine/render/Display.h"

#include <epoxy/gl.h>

#include <string>

namespace Engine {
/// The frame every OpenGL backend draws into: an RGBA8 colour and depth-stencil framebuffer object. Owning it
/// means the frame can still be read after it was shown, which the back buffer of a window does not allow.
class GlFrameTarget {
public:
	GlFrameTarget() = default;
	~GlFrameTarget();
	GlFrameTarget(const GlFrameTarget&) = delete;
	GlFrameTarget& operator=(const GlFrameTarget&) = delete;

	/// Needs a current context; false, with the reason in failure, when the framebuffer is incomplete.
	[[nodiscard]] bool Create(int width, int height, std::string& failure);
	/// The framebuffer object's name, for drawing into the frame.
	[[nodiscard]] GLuint Framebuffer() const { return m_Framebuffer; }
	[[nodiscard]] int Width() const { return m_Width; }
	[[nodiscard]] int Height() const { return m_Height; }
	/// Binds the frame for drawing and clears colour, depth and stencil.
	void Begin(const ClearColour& colour) const;
	/// Copies the frame to the context's default framebuffer of the given size, scaled to fit.
	void BlitToDefault(int width, int height) const;
	[[nodiscard]] RgbaImage Read() const;

private:
	GLuint m_Framebuffer = 0;
	GLuint m_Colour = 0;
	GLuint m_DepthStencil = 0;
	int m_Width = 0;
	int m_Height = 0;
};

/// The version of the current context.
[[nodiscard]] GraphicsVersion CurrentGlVersion();
/// One line naming the current context's version and renderer.
void LogGlContext(const char* backendName);
} // namespace Engine
