/*
 * Builds the engine's ready-made shaders from one vertex and one fragment source, which the
 * preprocessor cuts down to the features each shader needs. A table gives each name its defines,
 * render state and queue; PassOf turns a row into a pass, and the two functions at the end hand
 * out either a whole shader or just that pass.
 */
#include "BuiltinShaders.h"

#include <string>

namespace Engine::Detail {
namespace {
// Has no #version line of its own, since GLSL wants that ahead of the defines; PassOf puts both in
// front. The mat4 at location 5 takes one location per column, 5 to 8, so the mat3 starts at 9 and
// runs to 11.
constexpr const char* VERTEX_SOURCE = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
layout(location = 5) in mat4 a_ObjectToWorld;
layout(location = 9) in mat3 a_NormalToWorld;
uniform mat4 brenk_MatrixVP;
uniform vec3 brenk_LightDirection;
uniform vec3 brenk_LightColor;
uniform vec3 brenk_Ambient;
// Only what the fragment stage reads is passed on: the software rasteriser sets up every output it is given.
#ifdef TEXTURED
out vec2 v_UV;
#endif
#ifdef VERTEX_COLOR
out vec4 v_Color;
#endif
#ifdef LIT
out vec3 v_Light;
#endif
void main() {
	gl_Position = brenk_MatrixVP * (a_ObjectToWorld * vec4(a_Position, 1.0));
#ifdef TEXTURED
	v_UV = a_UV;
#endif
#ifdef VERTEX_COLOR
	v_Color = a_Color;
#endif
#ifdef LIT
	// One directional light and ambient light a flat face alike at every point, so lighting each vertex gives the
	// same colours as lighting each pixel, for a fraction of the rasteriser's time.
	float facing = max(dot(normalize(a_NormalToWorld * a_Normal), brenk_LightDirection), 0.0);
	v_Light = brenk_Ambient + brenk_LightColor * facing;
#endif
}
)";

// The guards around the inputs must match those around the vertex outputs, or the program won't
// link. Light scales only rgb, so alpha stays that of _Color and the texture.
constexpr const char* FRAGMENT_SOURCE = R"(
#ifdef TEXTURED
in vec2 v_UV;
#endif
#ifdef VERTEX_COLOR
in vec4 v_Color;
#endif
#ifdef LIT
in vec3 v_Light;
#endif
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
	vec4 color = _Color;
#ifdef TEXTURED
	color *= texture(_MainTex, v_UV);
#endif
#ifdef VERTEX_COLOR
	color *= v_Color;
#endif
#ifdef LIT
	color.rgb *= v_Light;
#endif
	o_Color = color;
}
)";

struct Builtin {
	std::string_view Name;
	// Pasted straight before the source, so each define must end with its own newline.
	const char* Defines;
	BlendMode Blend;
	bool ZWrite;
	bool ZTest;
	CullMode Cull;
	RenderQueue Queue;
};

// The alpha-blended rows leave ZWrite off, so a see-through surface doesn't hide what is drawn
// behind it later.
constexpr Builtin BUILTINS[] = {
    {"Standard", "#define LIT\n#define TEXTURED\n", BlendMode::Opaque, true, true, CullMode::Back,
     RenderQueue::Geometry},
    {"Unlit/Color", "", BlendMode::Opaque, true, true, CullMode::Back, RenderQueue::Geometry},
    {"Unlit/Texture", "#define TEXTURED\n", BlendMode::Opaque, true, true, CullMode::Back, RenderQueue::Geometry},
    {"Unlit/Transparent", "#define TEXTURED\n", BlendMode::Alpha, false, true, CullMode::Back,
     RenderQueue::Transparent},
    {"Sprites/Default", "#define TEXTURED\n#define VERTEX_COLOR\n", BlendMode::Alpha, false, true, CullMode::Off,
     RenderQueue::Transparent},
    {"UI/Default", "#define TEXTURED\n#define VERTEX_COLOR\n", BlendMode::Alpha, false, false, CullMode::Off,
     RenderQueue::Transparent},
    {"Particles/Standard Unlit", "#define TEXTURED\n#define VERTEX_COLOR\n", BlendMode::Alpha, false, true,
     CullMode::Off, RenderQueue::Transparent},
    // Blits draw a quad already in clip space, with identity matrices.
    {"Hidden/BlitCopy", "#define TEXTURED\n", BlendMode::Opaque, false, false, CullMode::Off, RenderQueue::Overlay},
};

// The result points into the constant table, so it stays valid for the whole run.
const Builtin* FindBuiltin(const std::string_view name) {
	for (const Builtin& builtin : BUILTINS) {
		if (builtin.Name == name) {
			return &builtin;
		}
	}
	return nullptr;
}

ShaderPass PassOf(const Builtin& builtin) {
	const std::string header = std::string("#version 330 core\n") + builtin.Defines;
	return {
	    header + VERTEX_SOURCE, header + FRAGMENT_SOURCE, builtin.Blend, builtin.ZWrite, builtin.ZTest, builtin.Cull};
}
} // namespace

std::shared_ptr<Shader> MakeBuiltinShader(const std::string_view name) {
	const Builtin* builtin = FindBuiltin(name);
	if (builtin == nullptr) {
		return nullptr;
	}
	std::vector<ShaderProperty> properties{{"_Color", ShaderPropertyType::Color}};
	// The defines decide the property list too: "Unlit/Color" has none and declares just _Color,
	// while "Standard" contains TEXTURED and gets _MainTex as well.
	if (std::string_view(builtin->Defines).find("TEXTURED") != std::string_view::npos) {
		properties.push_back({"_MainTex", ShaderPropertyType::Texture});
	}
	return std::make_shared<Shader>(std::string(name), std::vector<ShaderPass>{PassOf(*builtin)},
	                                static_cast<int>(builtin->Queue), std::move(properties));
}

// The name must be in the table, as the lookup result is dereferenced without a null check.
ShaderPass BuiltinPass(const std::string_view name) {
	return PassOf(*FindBuiltin(name));
}
} // namespace Engine::Detail
