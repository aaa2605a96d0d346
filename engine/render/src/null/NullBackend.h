/*
 * Stands in for a real backend: drawing calls return at once and leave the frame record untouched,
 * while reading a frame is passed to a display if one was given.
 */
#pragma once

#include "RenderBackend.h"
#include "engine/render/Display.h"

namespace Engine::Detail {
/// Draws nothing; the scene renderer's frame record is what a test reads.
class NullBackend final : public RenderBackend {
public:
	explicit NullBackend(const Display* display = nullptr) : m_Display(display) {}
	void DrawCamera(const CameraPass&, std::span<const DrawRecord>, FrameRecord&) override {}
	bool CreateRenderTexture(const RenderTexture&) override { return true; }
	void Blit(const Texture&, const RenderTexture*, const Material&, int) override {}
	void DrawQuad(const RenderTexture*, const Texture&, const Material&, const Matrix4x4&) override {}
	void Clear(const RenderTexture*, bool, bool, const Color&) override {}
	void Dispatch(const ComputeShader&, int, int, int, int) override {}
	// Reports failure and leaves the output vector as the caller passed it.
	bool ReadPixels(const RenderTexture*, const Rect&, std::vector<Color>&) override { return false; }
	RgbaImage ReadFrame() override { return m_Display != nullptr ? m_Display->ReadPixels() : RgbaImage{}; }
	void ReleaseAsset(std::uint64_t) override {}

private:
	// Not owned and may be null; when set, the display must outlive this backend's last ReadFrame.
	const Display* m_Display;
};
} // namespace Engine::Detail
