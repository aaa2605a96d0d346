/*
 * Forwards copies, textured rectangles and clears to the current backend. Blit takes its
 * destination as an argument, while the other two draw to the active render texture, where null is
 * passed on as it is. A target has Create() called on it before the backend uses it.
 */
#include "engine/render/Graphics.h"

#include "RenderBackend.h"
#include "engine/render/GL.h"

namespace Engine {
void Graphics::Blit(const Texture& source, RenderTexture* destination, const Material* material, const int pass) {
	static const Material s_Copy(Shader::Find("Hidden/BlitCopy"));
	if (destination != nullptr) {
		destination->Create();
	}
	Detail::CurrentBackend().Blit(source, destination, material != nullptr ? *material : s_Copy,
	                              material != nullptr ? pass : 0);
	Detail::CountBlit();
}

void Graphics::DrawTexture(const Rect& screenRect, const Texture& texture, const Color& color) {
	RenderTexture* target = RenderTexture::active().get();
	if (target != nullptr) {
		target->Create();
	}
	Material material(Shader::Find("Unlit/Transparent"));
	material.SetColor(color);
	// The backend's quad spans -1..1 with v = 0 at y = -1: this puts v = 1 at the rectangle's smaller y.
	const Matrix4x4 quadToRect =
	    Matrix4x4::Translate({screenRect.x + screenRect.width * 0.5f, screenRect.y + screenRect.height * 0.5f, 0.0f}) *
	    Matrix4x4::Scale({screenRect.width * 0.5f, -screenRect.height * 0.5f, 1.0f});
	// Read from right to left: quad to rectangle, then modelview, then projection.
	Detail::CurrentBackend().DrawQuad(target, texture, material, GL::projection() * GL::modelview() * quadToRect);
	Detail::CountBlit();
}

void Graphics::ClearRenderTarget(const bool clearDepth, const bool clearColor, const Color& backgroundColor) {
	RenderTexture* target = RenderTexture::active().get();
	if (target != nullptr) {
		target->Create();
	}
	Detail::CurrentBackend().Clear(target, clearDepth, clearColor, backgroundColor);
}
} // namespace Engine
