/*
 * Turns shader source into linked GL programs and tables of their uniforms. Source passes through
 * CompileStage, Link and ReadUniforms, with 0 meaning failure at each step, so a bad stage ends as
 * an invalid program with an empty table. Errors are logged where they occur, which leaves callers
 * only IsValid to check. Each program object is the sole owner of its GL name, and the context
 * must be current when it is destroyed.
 */
#include "opengl/GlPrograms.h"

#include "engine/log/Log.h"

#include <utility>
#include <vector>

namespace Engine::Detail {
namespace {
GLuint CompileStage(const GLenum stage, const std::string& source, const std::string& what) {
	const GLuint shader = glCreateShader(stage);
	const char* text = source.c_str();
	glShaderSource(shader, 1, &text, nullptr);
	glCompileShader(shader);
	GLint compiled = GL_FALSE;
	glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
	if (compiled != GL_TRUE) {
		GLint length = 0;
		glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
		// GL's length counts the closing null and is 0 when there is no log; the minimum of 1
		// keeps a valid buffer in that case.
		std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
		glGetShaderInfoLog(shader, length, nullptr, log.data());
		Log::Write(LogType::Error, "[Shader] " + what + " does not compile: " + log);
		glDeleteShader(shader);
		return 0;
	}
	return shader;
}

// Takes over the stages: they are deleted on every path, so callers must not use them afterwards.
GLuint Link(const std::vector<GLuint>& stages, const std::string& what) {
	for (const GLuint stage : stages) {
		if (stage == 0) {
			for (const GLuint other : stages) {
				// The list still holds the failed stage's 0 here, which glDeleteShader ignores.
				glDeleteShader(other);
			}
			return 0;
		}
	}
	const GLuint program = glCreateProgram();
	for (const GLuint stage : stages) {
		glAttachShader(program, stage);
	}
	glLinkProgram(program);
	for (const GLuint stage : stages) {
		// An attached shader is only marked for deletion and goes when the program does, so this
		// is fine even before the link result is read.
		glDeleteShader(stage);
	}
	GLint linked = GL_FALSE;
	glGetProgramiv(program, GL_LINK_STATUS, &linked);
	if (linked != GL_TRUE) {
		GLint length = 0;
		glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
		std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
		glGetProgramInfoLog(program, length, nullptr, log.data());
		Log::Write(LogType::Error, "[Shader] " + what + " does not link: " + log);
		glDeleteProgram(program);
		return 0;
	}
	return program;
}
} // namespace

GlProgram::~GlProgram() {
	if (m_Name != 0) {
		glDeleteProgram(m_Name);
	}
}

// The source is left with name 0, so its destructor deletes nothing.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : m_Name(std::exchange(other.m_Name, 0)), m_Uniforms(std::move(other.m_Uniforms)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
	// Without this check, moving an object onto itself would delete the program and then keep its
	// dead name.
	if (this != &other) {
		if (m_Name != 0) {
			glDeleteProgram(m_Name);
		}
		m_Name = std::exchange(other.m_Name, 0);
		m_Uniforms = std::move(other.m_Uniforms);
	}
	return *this;
}

GlProgram GlProgram::Graphics(const std::string& what, const std::string& vertex, const std::string& fragment) {
	GlProgram program;
	// Both stages compile before Link looks at either, so errors in both are logged in one
	// attempt.
	program.m_Name = Link({CompileStage(GL_VERTEX_SHADER, vertex, what + " (vertex)"),
	                       CompileStage(GL_FRAGMENT_SHADER, fragment, what + " (fragment)")},
	                      what);
	program.ReadUniforms();
	return program;
}

GlProgram GlProgram::Compute(const std::string& what, const std::string& source) {
	GlProgram program;
	program.m_Name = Link({CompileStage(GL_COMPUTE_SHADER, source, what)}, what);
	program.ReadUniforms();
	return program;
}

void GlProgram::ReadUniforms() {
	if (m_Name == 0) {
		return;
	}
	GLint count = 0;
	glGetProgramiv(m_Name, GL_ACTIVE_UNIFORMS, &count);
	for (GLint i = 0; i < count; ++i) {
		char name[256];
		GLsizei length = 0;
		GLint size = 0;
		GLenum type = 0;
		glGetActiveUniform(m_Name, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
		const std::string key(name, static_cast<std::size_t>(length));
		// GL reports an array once, under its first element: lights[4] is stored as "lights[0]". A
		// uniform inside a block gets location -1.
		m_Uniforms.emplace(key, Uniform{glGetUniformLocation(m_Name, key.c_str()), type});
	}
}

// The pointer leads into the program's own table, so it must not outlive it.
const GlProgram::Uniform* GlProgram::Find(const std::string& name) const {
	const auto found = m_Uniforms.find(name);
	return found != m_Uniforms.end() ? &found->second : nullptr;
}

// Only plain 2D samplers count; cube, array and shadow samplers give false.
bool IsSamplerType(const GLenum type) {
	return type == GL_SAMPLER_2D || type == GL_INT_SAMPLER_2D || type == GL_UNSIGNED_INT_SAMPLER_2D;
}

bool IsImageType(const GLenum type) {
	return type == GL_IMAGE_2D || type == GL_INT_IMAGE_2D || type == GL_UNSIGNED_INT_IMAGE_2D;
}
} // namespace Engine::Detail
