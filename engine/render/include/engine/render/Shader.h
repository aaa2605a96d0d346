#pragma once

#include "engine/render/RenderAsset.h"

#include <cstddef>
#include <cstdint>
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

/// Types of declared shader properties; values as the engine numbers them.
enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4 };

/// A property a shader declares, the way a material inspector lists it.
struct ShaderProperty {
	std::string Name;
	ShaderPropertyType Type = ShaderPropertyType::Float;
};

/// A named set of passes with a render queue. The built-in ones: "Standard" (lit by one directional light and the
/// ambient colour, _Color times _MainTex), "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Sprites/Default",
/// "UI/Default", "Particles/Standard Unlit" and "Hidden/BlitCopy"; each declares _Color, and the textured ones _MainTex
/// after it.
class Shader final : public RenderAsset {
public:
	Shader(std::string name, std::vector<ShaderPass> passes, int renderQueue = static_cast<int>(RenderQueue::Geometry),
	       std::vector<ShaderProperty> properties = {});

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
	/// The declared properties, in declaration order.
	[[nodiscard]] int GetPropertyCount() const { return static_cast<int>(m_Properties.size()); }
	/// Throws std::out_of_range for an index outside the declared properties.
	[[nodiscard]] const std::string& GetPropertyName(int index) const { return m_Properties.at(Index(index)).Name; }
	[[nodiscard]] ShaderPropertyType GetPropertyType(int index) const { return m_Properties.at(Index(index)).Type; }

private:
	[[nodiscard]] static std::size_t Index(int index) { return index < 0 ? SIZE_MAX : static_cast<std::size_t>(index); }

	std::vector<ShaderProperty> m_Properties;
	std::vector<ShaderPass> m_Passes;
	int m_RenderQueue;
};
} // namespace Engine
