/*
 * Clears a render texture, or stamps a brush texture into it at a UV position. Both make the
 * target the active render texture first, because the clearing and drawing calls act on the active
 * one. A null target is logged and nothing is drawn.
 */
#include "foundations/engine_extensions/TextureExtensions.h"

#include "foundations/core/Debug.h"

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Tarvo::EngineExtensions {
void TextureExtensions::ClearRT(const std::shared_ptr<Engine::RenderTexture>& rt) {
	if (rt == nullptr) {
		Debug::LogWarning("[TextureExtensions] No render texture to clear");
		return;
	}
	// Remembered so that the caller's active target is back in place after the clear.
	const std::shared_ptr<Engine::RenderTexture> kept = Engine::RenderTexture::active();
	Engine::RenderTexture::SetActive(rt);
	Engine::Graphics::ClearRenderTarget(true, true, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
	Engine::RenderTexture::SetActive(kept);
}

void TextureExtensions::DrawBrushAtUV(const std::shared_ptr<Engine::RenderTexture>& rt, const Engine::Texture& brush,
                                      const Engine::Vector2& uv, const float brushSize, const Engine::Color& color,
                                      const float angle) {
	if (rt == nullptr) {
		Debug::LogWarning("[TextureExtensions] No render texture to draw the brush into");
		return;
	}
	const float width = static_cast<float>(rt->width());
	const float height = static_cast<float>(rt->height());
	Engine::RenderTexture::SetActive(rt);
	Engine::GL::PushMatrix();
	// Sets up one unit per pixel with y growing downwards, so uv (0, 0) is the top left corner.
	// The push before and the pop after keep this matrix from reaching later drawing.
	Engine::GL::LoadPixelMatrix(0.0f, width, height, 0.0f);
	// The factor is pi / 180, as cos and sin take radians while Euler below takes degrees.
	const float radians = angle * 0.017453292f;
	const float c = std::cos(radians);
	const float s = std::sin(radians);
	// Turning about the origin and then moving back keeps the point at uv in place on a square target.
	const Engine::Vector3 translation((uv.x - (uv.x * c - uv.y * s)) * width, (uv.y - (uv.y * c + uv.x * s)) * height,
	                                  0.0f);
	// On a target of 100 by 100 with uv (0.5, 0.5) and 90 degrees, the translation is (100, 0).
	// The turn takes the point (50, 50) to (-50, 50), and the translation brings it back to (50,
	// 50).
	Engine::GL::MultMatrix(
	    Engine::Matrix4x4::TRS(translation, Engine::Quaternion::Euler(0.0f, 0.0f, angle), Engine::Vector3::one));
	// brushSize is in pixels and the rectangle is centred on the point: at uv.x 0.5, a width of
	// 256 and a size of 32, its left edge is at 112.
	const Engine::Rect screenRect(uv.x * width - brushSize / 2.0f, uv.y * height - brushSize / 2.0f, brushSize,
	                              brushSize);
	Engine::Graphics::DrawTexture(screenRect, brush, color);
	Engine::GL::PopMatrix();
	Engine::RenderTexture::SetActive(nullptr);
}
} // namespace Tarvo::EngineExtensions
