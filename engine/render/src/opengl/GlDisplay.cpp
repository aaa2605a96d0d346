/*
 * Makes the context current, then hands frame start and read-back to the frame target, which
 * StartFrames must have created first.
 */
#include "opengl/GlDisplay.h"

#include "DisplayDpi.h"

namespace Engine {
void GlDisplay::BeginFrame(const ClearColour& colour) {
	MakeCurrent();
	m_Target->Begin(colour);
}

RgbaImage GlDisplay::ReadPixels() const {
	MakeCurrent();
	return m_Target->Read();
}

bool GlDisplay::StartFrames(const int width, const int height, const float reportedDpi, const char* backendName,
                            std::string& failure) {
	// Emplacing destroys any earlier target, so its context must still be current.
	if (!m_Target.emplace().Create(width, height, failure)) {
		return false;
	}
	m_Version = CurrentGlVersion();
	m_Dpi = ResolveDpi(reportedDpi, backendName);
	LogGlContext(backendName);
	return true;
}
} // namespace Engine
