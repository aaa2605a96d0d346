#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace Engine::Detail {
/// A linked GL program and its active uniforms by name.
class GlProgram {
public:
	struct Uniform {
		GLint Location = -1;
		GLenum Type = 0;
	};
	GlProgram() = default;
	~GlProgram();
	GlProgram(GlProgram&& other) noexcept;
	GlProgram& operator=(GlProgram&& other) noexcept;
	GlProgram(const GlProgram&) = delete;
	GlProgram& operator=(const GlProgram&) = delete;

	/// Compiles and links; an invalid program, with an error naming what, when either fails.
	[[nodiscard]] static GlProgram Graphics(const std::string& what, const std::string& vertex,
	                                        const std::string& fragment);
	[[nodiscard]] static GlProgram Compute(const std::string& what, const std::string& source);

	[[nodiscard]] bool IsValid() const { return m_Name != 0; }
	[[nodiscard]] GLuint Name() const { return m_Name; }
	/// The uniform, or null when the program has none of that name.
	[[nodiscard]] const Uniform* Find(const std::string& name) const;
	[[nodiscard]] const std::unordered_map<std::string, Uniform>& Uniforms() const { return m_Uniforms; }

private:
	void ReadUniforms();

	GLuint m_Name = 0;
	std::unordered_map<std::string, Uniform> m_Uniforms;
};

[[nodiscard]] bool IsSamplerType(GLenum type);
[[nodiscard]] bool IsImageType(GLenum type);
} // namespace Engine::Detail
