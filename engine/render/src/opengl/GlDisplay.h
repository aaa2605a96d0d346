#pragma once

#include "engine/render/Display.h"
#include "opengl/GlFrameTarget.h"

#include <optional>
#include <string>

namespace Engine {
/// Context versions asked for, best first: 4.3 brings compute shaders; 3.3 core is the least the renderer works with.
inline constexpr GraphicsVersion CONTEXT_VERSIONS[] = {{4, 3}, {3, 3}};

/// What the OpenGL backends share: the frame target, the context's version and the screen's density. A backend
/// owns its context and makes it current on request.
class GlDisplay : public Display {
public:
	[[nodiscard]] int Width() const override { return m_Target->Width(); }
	[[nodiscard]] int Height() const override { return m_Target->Height(); }
	[[nodiscard]] float Dpi() const override { return m_Dpi; }
	[[nodiscard]] GraphicsVersion Graphics() const override { return m_Version; }
	void BeginFrame(const ClearColour& colour) override;
	[[nodiscard]] RgbaImage ReadPixels() const override;
	/// The framebuffer object that holds the frame; the scene renderer draws into it.
	[[nodiscard]] GLuint FrameBuffer() const { return m_Target->Framebuffer(); }

protected:
	virtual void MakeCurrent() const = 0;
	/// With the context current: makes the frame target, reads the version and logs both; false, with the reason in
	/// failure, when the frame target cannot be made.
	[[nodiscard]] bool StartFrames(int width, int height, float reportedDpi, const char* backendName,
	                               std::string& failure);
	/// With the context current, before the context goes.
	void ReleaseFrames() { m_Target.reset(); }
	[[nodiscard]] const GlFrameTarget& Target() const { return *m_Target; }

private:
	std::optional<GlFrameTarget> m_Target;
	GraphicsVersion m_Version;
	float m_Dpi = FALLBACK_DPI;
};
} // namespace Engine
