#pragma once

#include "engine/render/RenderAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
enum class BlendMode { Opaque = 0, Alpha = 1, Additive = 2 };
enum class CullMode { Off = 0, Front = 1, Back = 2 };

/// Render queues: lower draws first; from Transparent on, back to front without depth writes.
enum class RenderQueue { Background = 1000, Geometry = 2000, AlphaTest = 2450, Transparent = 3000, Overlay = 4000 };

/// One GLSL program of a shader (version 330 core or later). Vertex inputs: location 0 position, 1 normal, 2 uv0,
/// 3 colour, 4 tangent, 5 to 8 the object-to-world matrix. Uniforms the engine sets: brenk_MatrixVP,
/// brenk_LightDirection (towards the light), brenk_LightColor, brenk_Ambient, brenk_Time; material properties by
/// their own names (_Color, _MainTex...).
struct ShaderPass {
	std::string VertexSource;
	std::string FragmentSource;
	BlendMode Blend = BlendMode::Opaque;
	bool ZWrite = true;
	bool ZTest = true;
	CullMode Cull = CullMode::Back;
};

/// A named set of passes with a render queue. The built-in ones: "Standard" (lit by one directional light and the
/// ambient colour, _Color times _MainTex), "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Sprites/Default",
/// "UI/Default", "Particles/Standard Unlit" and "Hidden/BlitCopy".
class Shader final : public RenderAsset {
public:
	Shader(std::string name, std::vector<ShaderPass> passes, int renderQueue = static_cast<int>(RenderQueue::Geometry));

	/// A built-in shader by name, the same object on every call; null, with a warning, for an unknown name.
	[[nodiscard]] static std::shared_ptr<Shader> Find(std::string_view name);
	/// A stable number for a property name, the same for the whole run.
	[[nodiscard]] static int PropertyToID(std::string_view name);
	/// The name PropertyToID gave id for; empty for an unknown id.
	[[nodiscard]] static const std::string& PropertyName(int id);

	[[nodiscard]] int passCount() const { return static_cast<int>(m_Passes.size()); }
	/// The pass at index, clamped into range.
	[[nodiscard]] const ShaderPass& pass(int index) const;
	[[nodiscard]] int renderQueue() const { return m_RenderQueue; }

private:
	std::vector<ShaderPass> m_Passes;
	int m_RenderQueue;
};
} // namespace Engine
