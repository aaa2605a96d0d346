#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace Engine {
/// Immediate GPU work outside the cameras.
class Graphics {
public:
	/// Draws source over all of destination (null: the current frame) with pass of material, source bound as
	/// _MainTex; without a material, a plain copy. Takes effect at once.
	static void Blit(const Texture& source, RenderTexture* destination, const Material* material = nullptr,
	                 int pass = 0);
	/// Clears the depth and/or colour of the active render texture (null: the current frame) at once.
	/// Draws the whole of texture over screenRect of the active render texture (null: the current frame), in the
	/// coordinates of GL's matrices, times color and blended by alpha; takes effect at once.
	static void DrawTexture(const Rect& screenRect, const Texture& texture, const Color& color);
	static void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor);
};
} // namespace Engine
