#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RgbaImage.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Detail {
/// Everything a backend needs to draw one camera's records.
struct CameraPass {
	/// Null draws into the frame.
	const RenderTexture* Target = nullptr;
	Rect PixelRect;
	CameraClearFlags ClearFlags = CameraClearFlags::Skybox;
	Color Background;
	Matrix4x4 ViewProjection;
	/// Unit vector towards the light, and its colour times intensity (black without a light).
	Vector3 LightDirection = Vector3::up;
	Color LightColor = Color::black;
	Color Ambient;
	float Time = 0.0f;
};

/// Where the scene renderer's GPU work goes: OpenGL, or nowhere (the null backend).
class RenderBackend {
public:
	virtual ~RenderBackend() = default;
	/// Called when a frame's cameras start drawing.
	virtual void BeginFrame() {}
	/// Draws the records in their order; adds the draw calls it made to frame.
	virtual void DrawCamera(const CameraPass& pass, std::span<const DrawRecord> draws, FrameRecord& frame) = 0;
	virtual bool CreateRenderTexture(const RenderTexture& texture) = 0;
	virtual void Blit(const Texture& source, const RenderTexture* destination, const Material& material, int pass) = 0;
	/// Draws the backend's -1..1 quad placed in clip space by quadToClip into target (null: the frame), with texture as
	/// _MainTex, blended as material's pass 0 says, without depth test or culling.
	virtual void DrawQuad(const RenderTexture* target, const Texture& texture, const Material& material,
	                      const Matrix4x4& quadToClip) = 0;
	/// Clears target (null: the frame) whole, whatever viewport or scissor the last draw left.
	virtual void Clear(const RenderTexture* target, bool depth, bool color, const Color& background) = 0;
	virtual void Dispatch(const ComputeShader& shader, int kernel, int groupsX, int groupsY, int groupsZ) = 0;
	/// Whether Dispatch runs kernels (and render textures take random-access writes) here.
	[[nodiscard]] virtual bool SupportsCompute() const { return false; }
	/// A block of source (null: the frame), bottom row first; false when nothing can be read.
	virtual bool ReadPixels(const RenderTexture* source, const Rect& block, std::vector<Color>& pixels) = 0;
	/// The whole frame, top row first; empty without a frame.
	virtual RgbaImage ReadFrame() = 0;
	/// Frees whatever the backend holds for the asset.
	virtual void ReleaseAsset(std::uint64_t assetId) = 0;
};

/// The attached backend, or the null backend when no display is attached.
[[nodiscard]] RenderBackend& CurrentBackend();
/// Counts GPU work of the running frame into the last frame record.
void CountBlit();
void CountDispatch();
} // namespace Engine::Detail
