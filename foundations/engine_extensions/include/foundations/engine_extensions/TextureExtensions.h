#pragma once

#include <memory>

namespace Engine {
class RenderTexture;
}

namespace Tarvo::EngineExtensions {
/// Drawing into render textures.
class TextureExtensions {
public:
	/// Clears rt's colour and depth to transparent black at once; the active render texture stays what it was.
	/// A null rt is skipped with a warning.
	static void ClearRT(const std::shared_ptr<Engine::RenderTexture>& rt);
};
}
