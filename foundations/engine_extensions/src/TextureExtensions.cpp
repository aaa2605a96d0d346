#include "foundations/engine_extensions/TextureExtensions.h"

#include "foundations/core/Debug.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Tarvo::EngineExtensions {
void TextureExtensions::ClearRT(const std::shared_ptr<Engine::RenderTexture>& rt) {
	if (rt == nullptr) {
		Debug::LogWarning("[TextureExtensions] No render texture to clear");
		return;
	}
	const std::shared_ptr<Engine::RenderTexture> kept = Engine::RenderTexture::active();
	Engine::RenderTexture::SetActive(rt);
	Engine::Graphics::ClearRenderTarget(true, true, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
	Engine::RenderTexture::SetActive(kept);
}
}
