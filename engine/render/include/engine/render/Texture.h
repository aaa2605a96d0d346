/*
 * Holds the size and sampling settings common to CPU-side and GPU-only textures: anyone may change
 * filter and wrap mode, while the size changes only through the protected SetSize.
 */
#pragma once

#include "engine/render/RenderAsset.h"

namespace Engine {
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

/// What every texture has: a size in pixels and how it is sampled.
class Texture : public RenderAsset {
public:
	[[nodiscard]] int width() const { return m_Width; }
	[[nodiscard]] int height() const { return m_Height; }
	[[nodiscard]] FilterMode filterMode() const { return m_FilterMode; }
	void SetFilterMode(FilterMode mode);
	[[nodiscard]] TextureWrapMode wrapMode() const { return m_WrapMode; }
	void SetWrapMode(TextureWrapMode mode);

protected:
	// Protected, so a texture is made only as one of the derived kinds.
	Texture(int width, int height);
	void SetSize(int width, int height);

private:
	int m_Width;
	int m_Height;
	FilterMode m_FilterMode = FilterMode::Bilinear;
	TextureWrapMode m_WrapMode = TextureWrapMode::Repeat;
};
} // namespace Engine
