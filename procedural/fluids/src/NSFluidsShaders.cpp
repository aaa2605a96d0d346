/*
 * Assembles the GLSL source of the fluid's GPU work: six compute kernels, each joined from a
 * shared header, its declarations, a common start of main and a body, and a display shader of two
 * passes. NSFluids addresses uniforms and images by the names used here, and kernels and passes by
 * their position, so a rename or reorder must be made on both sides.
 */
#include "procedural/fluids/NSFluidsShaders.h"

#include <string>
#include <vector>

namespace Tarvo::NavierStokesFluids {
namespace {
// Shared by every kernel: the grid's walls and obstacles, and bilinear reads clamped to the grid.
constexpr const char* KERNEL_HEADER = R"(#version 430 core
layout(local_size_x = 8, local_size_y = 8) in;
uniform float Time;
uniform float DeltaTime;
uniform sampler2D Obstacles;

bool Blocked(ivec2 cell, ivec2 size) {
	if (any(lessThan(cell, ivec2(0))) || any(greaterThanEqual(cell, size))) {
		return true;
	}
	return texture(Obstacles, (vec2(cell) + 0.5) / vec2(size)).r > 0.5;
}

vec4 Bilinear(sampler2D field, vec2 cell, ivec2 size) {
	cell = clamp(cell, vec2(0.0), vec2(size - 1));
	ivec2 low = ivec2(floor(cell));
	ivec2 high = min(low + 1, size - 1);
	vec2 t = cell - vec2(low);
	vec4 bottom = mix(texelFetch(field, low, 0), texelFetch(field, ivec2(high.x, low.y), 0), t.x);
	vec4 top = mix(texelFetch(field, ivec2(low.x, high.y), 0), texelFetch(field, high, 0), t.x);
	return mix(bottom, top, t.y);
}

// A neighbour's two-component value; walls and obstacles hold the fluid still.
vec2 Velocity(sampler2D field, ivec2 cell, ivec2 size) {
	return Blocked(cell, size) ? vec2(0.0) : texelFetch(field, cell, 0).xy;
}

// A neighbour's scalar; walls and obstacles mirror the centre, so no pressure pushes through them.
float Scalar(sampler2D field, ivec2 cell, ivec2 size, float centre) {
	return Blocked(cell, size) ? centre : texelFetch(field, cell, 0).x;
}
)";

// Every kernel runs one invocation a cell of its output's grid; blocked cells of the velocity kernels stay still.
std::string Kernel(const std::string& declarations, const std::string& output, const bool stillWhenBlocked,
                   const std::string& body) {
	// The output image supplies the grid size, and cells beyond it are dropped, as a dispatch
	// covers whole groups of 8. The body can use the locals cell and size set here.
	std::string source = declarations +
	                     "void main() {\n"
	                     "\tivec2 cell = ivec2(gl_GlobalInvocationID.xy);\n"
	                     "\tivec2 size = imageSize(" +
	                     output + ");\n\tif (any(greaterThanEqual(cell, size))) {\n\t\treturn;\n\t}\n";
	// Advection blends stored neighbours without asking whether they are blocked, so velocity
	// kernels must leave zeros in obstacles. Divergence and pressure need no such step, because
	// Velocity and Scalar replace a blocked neighbour's value instead of reading it.
	if (stillWhenBlocked) {
		source += "\tif (Blocked(cell, size)) {\n\t\timageStore(" + output + ", cell, vec4(0.0));\n\t\treturn;\n\t}\n";
	}
	// The header goes first because GLSL wants #version ahead of all other code.
	return std::string(KERNEL_HEADER) + source + body + "}\n";
}

constexpr const char* ADVECT_DECLARATIONS = R"(
uniform sampler2D U_in;
layout(rgba16f) uniform image2D W_out;
)";
// Looks back along the velocity to where the fluid came from; a blend of old values cannot exceed
// them, so long steps stay stable. Velocity 0.5 over a sixtieth of a second on a 512 grid reaches
// about 4.27 cells back.
constexpr const char* ADVECT_BODY = R"(
	vec2 u = texelFetch(U_in, cell, 0).xy;
	vec2 from = vec2(cell) - u * DeltaTime * vec2(size);
	imageStore(W_out, cell, vec4(Bilinear(U_in, from, size).xy, 0.0, 0.0));
)";

constexpr const char* FORCE_DECLARATIONS = R"(
uniform sampler2D W_in;
uniform vec4 ForceOrigin;
uniform float ForceExponent;
uniform vec4 ForceVector;
layout(rgba16f) uniform image2D W_out;
)";
// The cell's centre is put into the same centred coordinates as the origin, then the push fades
// with squared distance: exponent 200 leaves about 14 percent at distance 0.1, as exp(-2).
constexpr const char* FORCE_BODY = R"(
	vec2 position = (vec2(cell) + 0.5) / vec2(size) - 0.5;
	vec2 offset = position - ForceOrigin.xy;
	vec2 w = texelFetch(W_in, cell, 0).xy + ForceVector.xy * DeltaTime * exp(-ForceExponent * dot(offset, offset));
	imageStore(W_out, cell, vec4(w, 0.0, 0.0));
)";

constexpr const char* PSETUP_DECLARATIONS = R"(
uniform sampler2D W_in;
layout(rgba16f) uniform image2D DivW_out;
layout(r16f) uniform image2D P_out;
)";
// On a 512 grid the scale is 256, one over two cell widths. The width serves both axes, so the
// grid must be square. Clearing P_out gives each step's pressure solve a zero start.
constexpr const char* PSETUP_BODY = R"(
	float right = Velocity(W_in, cell + ivec2(1, 0), size).x;
	float left = Velocity(W_in, cell - ivec2(1, 0), size).x;
	float top = Velocity(W_in, cell + ivec2(0, 1), size).y;
	float bottom = Velocity(W_in, cell - ivec2(0, 1), size).y;
	// Central differences over two cells of width 1 / size.
	float divergence = (right - left + top - bottom) * 0.5 * float(size.x);
	imageStore(DivW_out, cell, vec4(divergence, 0.0, 0.0, 0.0));
	imageStore(P_out, cell, vec4(0.0));
)";

constexpr const char* PFINISH_DECLARATIONS = R"(
uniform sampler2D W_in;
uniform sampler2D P_in;
layout(rgba16f) uniform image2D U_out;
)";
// Subtracting the pressure gradient takes out the divergence that the solve accounted for, so the
// scale must match the one in PSetup.
constexpr const char* PFINISH_BODY = R"(
	float centre = texelFetch(P_in, cell, 0).x;
	float right = Scalar(P_in, cell + ivec2(1, 0), size, centre);
	float left = Scalar(P_in, cell - ivec2(1, 0), size, centre);
	float top = Scalar(P_in, cell + ivec2(0, 1), size, centre);
	float bottom = Scalar(P_in, cell - ivec2(0, 1), size, centre);
	vec2 u = texelFetch(W_in, cell, 0).xy - vec2(right - left, top - bottom) * 0.5 * float(size.x);
	// Nothing flows through the walls of the box.
	if (cell.x == 0 || cell.x == size.x - 1) {
		u.x = 0.0;
	}
	if (cell.y == 0 || cell.y == size.y - 1) {
		u.y = 0.0;
	}
	imageStore(U_out, cell, vec4(u, 0.0, 0.0));
)";

constexpr const char* JACOBI1_DECLARATIONS = R"(
uniform sampler2D B1_in;
uniform sampler2D X1_in;
uniform float Alpha;
uniform float Beta;
layout(r16f) uniform image2D X1_out;
)";
// One Jacobi sweep for the pressure, reading only the previous sweep, so the order of cells does
// not matter. A neighbour sum of 2, Alpha * b of -1 and Beta 4 give 0.25.
constexpr const char* JACOBI1_BODY = R"(
	float centre = texelFetch(X1_in, cell, 0).x;
	float sum = Scalar(X1_in, cell + ivec2(1, 0), size, centre) + Scalar(X1_in, cell - ivec2(1, 0), size, centre) +
	            Scalar(X1_in, cell + ivec2(0, 1), size, centre) + Scalar(X1_in, cell - ivec2(0, 1), size, centre);
	imageStore(X1_out, cell, vec4((sum + Alpha * texelFetch(B1_in, cell, 0).x) / Beta, 0.0, 0.0, 0.0));
)";

constexpr const char* JACOBI2_DECLARATIONS = R"(
uniform sampler2D B2_in;
uniform sampler2D X2_in;
uniform float Alpha;
uniform float Beta;
layout(rgba16f) uniform image2D X2_out;
)";
// The same sweep for both velocity components at once, but a blocked neighbour counts as zero
// instead of as the centre, so walls slow the fluid beside them. Alpha 229 and Beta 233 put about
// 98 percent of the weight on b.
constexpr const char* JACOBI2_BODY = R"(
	vec2 sum = Velocity(X2_in, cell + ivec2(1, 0), size) + Velocity(X2_in, cell - ivec2(1, 0), size) +
	           Velocity(X2_in, cell + ivec2(0, 1), size) + Velocity(X2_in, cell - ivec2(0, 1), size);
	imageStore(X2_out, cell, vec4((sum + Alpha * texelFetch(B2_in, cell, 0).xy) / Beta, 0.0, 0.0));
)";

// The matrix attribute takes locations 5 to 8, one per column, so new attributes must stay clear
// of them.
constexpr const char* DISPLAY_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;
layout(location = 5) in mat4 a_ObjectToWorld;
uniform mat4 brenk_MatrixVP;
out vec2 v_UV;
void main() {
	gl_Position = brenk_MatrixVP * (a_ObjectToWorld * vec4(a_Position, 1.0));
	v_UV = a_UV;
}
)";

// The dye follows the velocity back over the step, then takes on the dye colour around the injection point.
constexpr const char* DYE_FRAGMENT = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform sampler2D _VelocityField;
uniform sampler2D _Obstacles;
uniform vec4 _ForceOrigin;
uniform float _ForceExponent;
uniform vec4 _DyeColor;
uniform float _DeltaTime;
out vec4 o_Color;
void main() {
	if (texture(_Obstacles, v_UV).r > 0.5) {
		o_Color = vec4(0.0);
		return;
	}
	vec2 velocity = texture(_VelocityField, v_UV).xy;
	vec4 dye = texture(_MainTex, v_UV - velocity * _DeltaTime);
	vec2 offset = v_UV - 0.5 - _ForceOrigin.xy;
	float amount = clamp(exp(-_ForceExponent * dot(offset, offset)), 0.0, 1.0);
	o_Color = mix(dye, _DyeColor, amount);
}
)";

// Obstacle texels hold alpha 0 in the dye buffer, so the stored alpha is replaced by 1.
constexpr const char* DRAW_FRAGMENT = R"(#version 330 core
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
	o_Color = vec4(texture(_MainTex, v_UV).rgb, 1.0);
}
)";

Engine::ShaderPass FullScreenPass(const char* fragment) {
	return {DISPLAY_VERTEX, fragment, Engine::BlendMode::Opaque, false, false, Engine::CullMode::Off};
}
} // namespace

std::shared_ptr<Engine::ComputeShader> NSFluidsShaders::MakeComputeShader() {
	// The list position is the kernel's index, which NSFluids gets by casting Kernels to int. The
	// flag is false for PSetup and Jacobi1, whose outputs are scalars.
	return std::make_shared<Engine::ComputeShader>(
	    "NSFluids",
	    std::vector<Engine::ComputeKernel>{{"Advect", Kernel(ADVECT_DECLARATIONS, "W_out", true, ADVECT_BODY)},
	                                       {"Force", Kernel(FORCE_DECLARATIONS, "W_out", true, FORCE_BODY)},
	                                       {"PSetup", Kernel(PSETUP_DECLARATIONS, "DivW_out", false, PSETUP_BODY)},
	                                       {"PFinish", Kernel(PFINISH_DECLARATIONS, "U_out", true, PFINISH_BODY)},
	                                       {"Jacobi1", Kernel(JACOBI1_DECLARATIONS, "X1_out", false, JACOBI1_BODY)},
	                                       {"Jacobi2", Kernel(JACOBI2_DECLARATIONS, "X2_out", true, JACOBI2_BODY)}});
}

const std::shared_ptr<Engine::Shader>& NSFluidsShaders::DisplayShader() {
	// Built at the first call and then shared; each fluid puts its own material around it. Blit
	// picks a pass by position, 0 for the dye and 1 for drawing.
	static const std::shared_ptr<Engine::Shader> s_Shader = std::make_shared<Engine::Shader>(
	    "NSFluids/Display",
	    std::vector<Engine::ShaderPass>{FullScreenPass(DYE_FRAGMENT), FullScreenPass(DRAW_FRAGMENT)},
	    static_cast<int>(Engine::RenderQueue::Overlay),
	    std::vector<Engine::ShaderProperty>{{"_MainTex", Engine::ShaderPropertyType::Texture},
	                                        {"_VelocityField", Engine::ShaderPropertyType::Texture},
	                                        {"_ForceOrigin", Engine::ShaderPropertyType::Vector},
	                                        {"_ForceExponent", Engine::ShaderPropertyType::Float},
	                                        {"_DyeColor", Engine::ShaderPropertyType::Color},
	                                        {"_Obstacles", Engine::ShaderPropertyType::Texture}});
	return s_Shader;
}
} // namespace Tarvo::NavierStokesFluids
