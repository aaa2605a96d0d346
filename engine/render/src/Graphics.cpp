#include "engine/render/Graphics.h"

#include "RenderBackend.h"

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

void Graphics::ClearRenderTarget(const bool clearDepth, const bool clearColor, const Color& backgroundColor) {
	RenderTexture* target = RenderTexture::active().get();
	if (target != nullptr) {
		target->Create();
	}
	Detail::CurrentBackend().Clear(target, clearDepth, clearColor, backgroundColor);
}
} // namespace Engine
