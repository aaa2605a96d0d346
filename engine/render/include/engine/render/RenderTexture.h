#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace Engine {
/// Formats of GPU-only textures; values as the engine numbers them.
enum class RenderTextureFormat {
	ARGB32 = 0,
	ARGBHalf = 2,
	Default = 7,
	ARGBFloat = 11,
	RGHalf = 13,
	RFloat = 14,
	RHalf = 15,
	R8 = 16,
};

/// A texture the GPU draws into or writes with compute shaders; its pixels never come back to the CPU except
/// through Texture2D::ReadPixels.
class RenderTexture final : public Texture {
public:
	/// depth: 0 for no depth buffer, else the bits of one (16 or 24).
	RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);
	~RenderTexture() override;

	/// The render texture ReadPixels and full-screen passes read from; null is the current frame.
	[[nodiscard]] static const std::shared_ptr<RenderTexture>& active();
	static void SetActive(std::shared_ptr<RenderTexture> texture);

	[[nodiscard]] RenderTextureFormat format() const { return m_Format; }
	[[nodiscard]] int depth() const { return m_Depth; }
	/// Compute shaders may write it; set before Create (ignored, with a warning, once created).
	[[nodiscard]] bool enableRandomWrite() const { return m_RandomWrite; }
	/// Whether compute shaders can load and store textures of the format on the attached backend.
	[[nodiscard]] static bool SupportsRandomWrite(RenderTextureFormat format);
	void SetEnableRandomWrite(bool enable);
	/// Makes the GPU storage, cleared to transparent black; true when it is there (also when it already was).
	bool Create();
	[[nodiscard]] bool IsCreated() const { return m_Created; }
	/// Frees the GPU storage; the next use creates it again.
	void Release();
	/// Tells the GPU the contents need not be kept; they read as undefined until drawn again.
	void DiscardContents() {}

private:
	RenderTextureFormat m_Format;
	int m_Depth;
	bool m_RandomWrite = false;
	bool m_Created = false;
};
} // namespace Engine
