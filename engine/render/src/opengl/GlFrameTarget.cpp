/*
 * Builds an offscreen framebuffer, clears it when a frame starts, and copies the result to the
 * default framebuffer or into memory. Create must succeed first, since it stores the size that the
 * later steps work with. GL calls act on the current context, so the one that owns these objects
 * must be current throughout, including on destruction.
 */
#include "opengl/GlFrameTarget.h"

#include "engine/log/Log.h"

#include <cstring>
#include <string>

namespace Engine {
// Create generates the three names together, so the framebuffer's name stands for all of them.
// This also cleans up after a Create that failed.
GlFrameTarget::~GlFrameTarget() {
	if (m_Framebuffer != 0) {
		glDeleteFramebuffers(1, &m_Framebuffer);
		glDeleteRenderbuffers(1, &m_Colour);
		glDeleteRenderbuffers(1, &m_DepthStencil);
	}
}

bool GlFrameTarget::Create(const int width, const int height, std::string& failure) {
	glGenFramebuffers(1, &m_Framebuffer);
	glGenRenderbuffers(1, &m_Colour);
	glGenRenderbuffers(1, &m_DepthStencil);
	glBindRenderbuffer(GL_RENDERBUFFER, m_Colour);
	glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
	glBindRenderbuffer(GL_RENDERBUFFER, m_DepthStencil);
	glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
	glBindRenderbuffer(GL_RENDERBUFFER, 0);
	glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
	glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Colour);
	glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthStencil);
	const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
	if (status != GL_FRAMEBUFFER_COMPLETE) {
		failure = "Frame buffer of " + std::to_string(width) + "x" + std::to_string(height) +
		          " is incomplete (status " + std::to_string(status) + ")";
		return false;
	}
	// The size is stored only on success; after a failure it keeps its earlier value.
	m_Width = width;
	m_Height = height;
	return true;
}

void GlFrameTarget::Begin(const ClearColour& colour) const {
	glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
	glViewport(0, 0, m_Width, m_Height);
	// Scissoring clips glClear too, so a rectangle left by earlier drawing would keep part of the
	// old frame.
	glDisable(GL_SCISSOR_TEST);
	glClearColor(colour.R, colour.G, colour.B, colour.A);
	glClearDepth(1.0);
	glClearStencil(0);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlFrameTarget::BlitToDefault(const int width, const int height) const {
	glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
	glDisable(GL_SCISSOR_TEST);
	// Linear filtering is allowed because only colour is copied; GL demands GL_NEAREST for depth
	// or stencil. An 800x600 frame is stretched over a 1600x1200 window.
	glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
	// Binds the frame for both reading and drawing again, so later drawing does not land in the
	// window.
	glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
}

RgbaImage GlFrameTarget::Read() const {
	RgbaImage image{m_Width, m_Height, {}};
	const std::size_t rowBytes = static_cast<std::size_t>(m_Width) * 4;
	std::vector<std::uint8_t> bottomUp(rowBytes * m_Height);
	glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
	// GL rows start at the bottom; images here start at the top.
	image.Pixels.resize(bottomUp.size());
	// Copies whole rows in reverse order: with a height of 3, image row 0 comes from GL row 2, row
	// 1 from row 1 and row 2 from row 0.
	for (int row = 0; row < m_Height; ++row) {
		std::memcpy(image.Pixels.data() + rowBytes * row, bottomUp.data() + rowBytes * (m_Height - 1 - row), rowBytes);
	}
	return image;
}

GraphicsVersion CurrentGlVersion() {
	GraphicsVersion version;
	glGetIntegerv(GL_MAJOR_VERSION, &version.Major);
	glGetIntegerv(GL_MINOR_VERSION, &version.Minor);
	return version;
}

void LogGlContext(const char* backendName) {
	const GraphicsVersion version = CurrentGlVersion();
	// glGetString returns null on an error, and appending null to a std::string is undefined,
	// hence the "?" below.
	const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
	Log::Write(LogType::Log, std::string("[Render] ") + backendName + ": OpenGL " + std::to_string(version.Major) +
	                             "." + std::to_string(version.Minor) + " core on " +
	                             (renderer != nullptr ? renderer : "?"));
}
} // namespace Engine
