// Programs of shader passes, their render state and uniforms, and compute dispatch.
#include "opengl/GlBackend.h"

#include "engine/log/Log.h"

#include <string>

namespace Engine::Detail {
namespace {
// Numbers are kept as four floats; the uniform's own type says how many of them it takes.
void SetNumber(const GlProgram::Uniform& uniform, const Vector4& v) {
	// GL rejects a call that does not match the uniform's type, so types not listed are left
	// unset. The values go to the program in use, which means glUseProgram has to come before
	// this.
	switch (uniform.Type) {
	case GL_FLOAT: glUniform1f(uniform.Location, v.x); break;
	case GL_INT: glUniform1i(uniform.Location, static_cast<GLint>(v.x)); break;
	case GL_FLOAT_VEC2: glUniform2f(uniform.Location, v.x, v.y); break;
	case GL_FLOAT_VEC3: glUniform3f(uniform.Location, v.x, v.y, v.z); break;
	case GL_FLOAT_VEC4: glUniform4f(uniform.Location, v.x, v.y, v.z, v.w); break;
	default: break;
	}
}
} // namespace

// Builds a program on first request and keeps it until its shader is released. One that failed to
// build is kept too, so it is not compiled again on each draw; callers check IsValid.
const GlProgram& GlBackend::ProgramFor(const Shader& shader, const int pass, const bool untextured) {
	static const std::string TEXTURED = "#define TEXTURED\n";
	const ShaderPass& source = shader.pass(pass);
	const std::size_t textured = source.FragmentSource.find(TEXTURED);
	// A built-in shader samples _MainTex even when it is the white stand-in; leaving the sampling out draws the same
	// colours for less of the rasteriser's time.
	const bool variant = untextured && textured != std::string::npos;
	// Pass 2 has key 4 with its texture and 5 without, so both variants can be kept side by side.
	const std::pair<std::uint64_t, int> key{shader.AssetId(), pass * 2 + (variant ? 1 : 0)};
	auto found = m_Programs.find(key);
	if (found == m_Programs.end()) {
		std::string fragment = source.FragmentSource;
		std::string vertex = source.VertexSource;
		if (variant) {
			// The position was found in the pass's source and still holds in this untouched copy.
			// The vertex source needs its own search, as the line may sit elsewhere in it or be
			// absent.
			fragment.erase(textured, TEXTURED.size());
			if (const std::size_t inVertex = vertex.find(TEXTURED); inVertex != std::string::npos) {
				vertex.erase(inVertex, TEXTURED.size());
			}
		}
		found =
		    m_Programs
		        .emplace(key, GlProgram::Graphics(shader.name() + " pass " + std::to_string(pass), vertex, fragment))
		        .first;
	}
	return found->second;
}

// GL keeps its state from one draw to the next, so each setting is written both ways rather than
// only when it is switched on.
void GlBackend::ApplyPassState(const ShaderPass& pass) {
	if (pass.Blend == BlendMode::Opaque) {
		glDisable(GL_BLEND);
	} else {
		glEnable(GL_BLEND);
		// Colour is weighted by the source's alpha: 0.8 at alpha 0.5 over 0.4 gives 0.6 when
		// blended and 0.8 when additive. Alpha has its own factors so that coverage builds up: 0.5
		// over 0.5 gives 0.75.
		glBlendFuncSeparate(GL_SRC_ALPHA, pass.Blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
		                    GL_ONE_MINUS_SRC_ALPHA);
	}
	if (pass.ZTest) {
		glEnable(GL_DEPTH_TEST);
		// Equal depth passes, so a later pass of the same mesh can draw over an earlier one.
		glDepthFunc(GL_LEQUAL);
	} else {
		glDisable(GL_DEPTH_TEST);
	}
	glDepthMask(pass.ZWrite ? GL_TRUE : GL_FALSE);
	if (pass.Cull == CullMode::Off) {
		glDisable(GL_CULL_FACE);
	} else {
		glEnable(GL_CULL_FACE);
		glCullFace(pass.Cull == CullMode::Back ? GL_BACK : GL_FRONT);
	}
}

// A program need not declare all of these uniforms; the ones that Find does not give are skipped.
// The program must already be in use.
void GlBackend::SetEngineUniforms(const GlProgram& program, const CameraPass& camera) {
	if (const GlProgram::Uniform* uniform = program.Find("brenk_MatrixVP")) {
		glUniformMatrix4fv(uniform->Location, 1, GL_FALSE, camera.ViewProjection.m);
	}
	if (const GlProgram::Uniform* uniform = program.Find("brenk_LightDirection")) {
		glUniform3f(uniform->Location, camera.LightDirection.x, camera.LightDirection.y, camera.LightDirection.z);
	}
	if (const GlProgram::Uniform* uniform = program.Find("brenk_LightColor")) {
		glUniform3f(uniform->Location, camera.LightColor.r, camera.LightColor.g, camera.LightColor.b);
	}
	if (const GlProgram::Uniform* uniform = program.Find("brenk_Ambient")) {
		glUniform3f(uniform->Location, camera.Ambient.r, camera.Ambient.g, camera.Ambient.b);
	}
	if (const GlProgram::Uniform* uniform = program.Find("brenk_Time")) {
		glUniform1f(uniform->Location, camera.Time);
	}
}

// Textures take units 0, 1, 2 and so on in the order they are bound, and each sampler is told its
// unit. Properties that the program does not use take no unit.
void GlBackend::SetMaterialUniforms(const GlProgram& program, const Material& material, const Texture* source) {
	static const std::string MAIN_TEX = "_MainTex";
	GLint unit = 0;
	bool mainBound = false;
	const auto bindTexture = [this, &unit](const GlProgram::Uniform& uniform, const Texture& texture) {
		const GlTexture& target = TextureFor(texture);
		glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
		glBindTexture(GL_TEXTURE_2D, target.Name);
		glUniform1i(uniform.Location, unit);
		++unit;
	};
	for (const MaterialProperty& property : material.Properties()) {
		const std::string& name = Shader::PropertyName(property.Id);
		const GlProgram::Uniform* uniform = program.Find(name);
		if (uniform == nullptr) {
			continue;
		}
		if (property.Type == MaterialProperty::Kind::Texture) {
			// A given source replaces the material's own _MainTex, which is how a blit feeds in
			// its picture.
			const Texture* texture = name == MAIN_TEX && source != nullptr ? source : property.TextureValue.get();
			// The uniform's declared type has the last word: a texture property whose uniform is
			// not a sampler is passed over.
			if (IsSamplerType(uniform->Type)) {
				bindTexture(*uniform, texture != nullptr ? *texture : *Texture2D::whiteTexture());
				mainBound = mainBound || name == MAIN_TEX;
			}
			continue;
		}
		SetNumber(*uniform, property.Value);
	}
	// A material may have no _MainTex property although the shader samples it. Without this the
	// sampler would read whatever was left on its unit, so it gets the source or plain white.
	if (!mainBound) {
		if (const GlProgram::Uniform* uniform = program.Find(MAIN_TEX);
		    uniform != nullptr && IsSamplerType(uniform->Type)) {
			bindTexture(*uniform, source != nullptr ? *source : *Texture2D::whiteTexture());
		}
	}
	glActiveTexture(GL_TEXTURE0);
}

// Runs one kernel with the shader's current values and bindings. Without compute support it does
// nothing except log an error the first time.
void GlBackend::Dispatch(const ComputeShader& shader, const int kernel, const int groupsX, const int groupsY,
                         const int groupsZ) {
	if (!m_HasCompute) {
		if (!m_ComputeWarned) {
			Log::Write(LogType::Error, "[ComputeShader] This OpenGL context has no compute shaders (4.3 needed)");
			m_ComputeWarned = true;
		}
		return;
	}
	// The kernel index is used as it is, with no doubling, because compute programs have no
	// untextured variant.
	const std::pair<std::uint64_t, int> key{shader.AssetId(), kernel};
	auto found = m_Programs.find(key);
	if (found == m_Programs.end()) {
		const ComputeKernel& source = shader.kernel(kernel);
		found =
		    m_Programs.emplace(key, GlProgram::Compute(shader.name() + " kernel " + source.Name, source.Source)).first;
	}
	const GlProgram& program = found->second;
	if (!program.IsValid()) {
		return;
	}
	glUseProgram(program.Name());
	for (const ComputeShader::Value& value : shader.Values()) {
		const GlProgram::Uniform* uniform = program.Find(value.Name);
		if (uniform == nullptr) {
			continue;
		}
		SetNumber(*uniform, value.Number);
	}
	// GL numbers image units and texture units separately, so both counts start at 0.
	GLuint imageUnit = 0;
	GLint textureUnit = 0;
	for (const ComputeShader::Binding& binding : shader.Bindings()) {
		// A binding meant for another kernel is treated like one the program does not use.
		const GlProgram::Uniform* uniform = binding.Kernel == kernel ? program.Find(binding.Name) : nullptr;
		if (uniform == nullptr || binding.Bound == nullptr) {
			continue;
		}
		const GlTexture& texture = TextureFor(*binding.Bound);
		if (IsImageType(uniform->Type)) {
			// Binds level 0 for reading and writing, in the format recorded for the texture.
			glBindImageTexture(imageUnit, texture.Name, 0, GL_FALSE, 0, GL_READ_WRITE, texture.InternalFormat);
			glUniform1i(uniform->Location, static_cast<GLint>(imageUnit++));
		} else if (IsSamplerType(uniform->Type)) {
			glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(textureUnit));
			glBindTexture(GL_TEXTURE_2D, texture.Name);
			glUniform1i(uniform->Location, textureUnit++);
		}
	}
	glActiveTexture(GL_TEXTURE0);
	// The counts are work groups, not single invocations; the kernel's own local size multiplies
	// them.
	glDispatchCompute(static_cast<GLuint>(groupsX), static_cast<GLuint>(groupsY), static_cast<GLuint>(groupsZ));
	// Later kernels, draws and read-backs all see these writes.
	glMemoryBarrier(GL_ALL_BARRIER_BITS);
}
} // namespace Engine::Detail
