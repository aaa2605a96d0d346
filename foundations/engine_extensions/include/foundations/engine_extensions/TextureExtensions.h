#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace Engine {
class RenderTexture;
class Texture;
} // namespace Engine

namespace Tarvo::EngineExtensions {
/// Drawing into render textures.
class TextureExtensions {
public:
	/// Clears rt's colour and depth to transparent black at once; the active render texture stays what it was.
	/// A null rt is skipped with a warning.
	static void ClearRT(const std::shared_ptr<Engine::RenderTexture>& rt);
	/// Stamps the whole brush, brushSize pixels square, times color and turned by angle degrees about uv, into rt at
	/// once; uv is a fraction of rt's size with v measured from the top row. Leaves no render texture active.
	static void DrawBrushAtUV(const std::shared_ptr<Engine::RenderTexture>& rt, const Engine::Texture& brush,
	                          const Engine::Vector2& uv, float brushSize, const Engine::Color& color, float angle);
};
} // namespace Tarvo::EngineExtensions
