#include "opengl/GlBackend.h"

#include "engine/log/Log.h"
#include "engine/render/PrimitiveMesh.h"
#include "opengl/GlDisplay.h"

#include <algorithm>
#include <cstring>

namespace Engine::Detail {
namespace {
constexpr int VERTEX_FLOATS = 16;
// Object-to-world matrix (16 floats) then the normal matrix (9).
constexpr int INSTANCE_FLOATS = 25;
constexpr GLuint OBJECT_TO_WORLD_LOCATION = 5;
constexpr GLuint NORMAL_TO_WORLD_LOCATION = 9;

GLenum InternalFormat(const TextureFormat format) {
	switch (format) {
	case TextureFormat::Alpha8: return GL_R8;
	case TextureFormat::RGB24: return GL_RGB8;
	case TextureFormat::RGBA32: return GL_RGBA8;
	case TextureFormat::RHalf: return GL_R16F;
	case TextureFormat::RGBAHalf: return GL_RGBA16F;
	case TextureFormat::RGBAFloat: return GL_RGBA32F;
	}
	return GL_RGBA8;
}

GLenum InternalFormat(const RenderTextureFormat format) {
	switch (format) {
	case RenderTextureFormat::ARGB32:
	case RenderTextureFormat::Default: return GL_RGBA8;
	case RenderTextureFormat::ARGBHalf: return GL_RGBA16F;
	case RenderTextureFormat::ARGBFloat: return GL_RGBA32F;
	case RenderTextureFormat::RGHalf: return GL_RG16F;
	case RenderTextureFormat::RFloat: return GL_R32F;
	case RenderTextureFormat::RHalf: return GL_R16F;
	case RenderTextureFormat::R8: return GL_R8;
	}
	return GL_RGBA8;
}

GLenum Primitive(const MeshTopology topology) {
	switch (topology) {
	case MeshTopology::Triangles: return GL_TRIANGLES;
	case MeshTopology::Lines: return GL_LINES;
	case MeshTopology::LineStrip: return GL_LINE_STRIP;
	case MeshTopology::Points: return GL_POINTS;
	}
	return GL_TRIANGLES;
}

void SetSampling(const Texture& texture, const bool mipmapped) {
	const GLint wrap = texture.wrapMode() == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
	                   : texture.wrapMode() == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
	                                                                   : GL_REPEAT;
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
	const bool point = texture.filterMode() == FilterMode::Point;
	GLint minify = point ? GL_NEAREST : GL_LINEAR;
	if (mipmapped) {
		minify = point ? GL_NEAREST_MIPMAP_NEAREST
		               : (texture.filterMode() == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
		                                                                : GL_LINEAR_MIPMAP_NEAREST);
	}
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
}

void AppendInstance(const Matrix4x4& objectToWorld, std::vector<float>& data) {
	data.insert(data.end(), objectToWorld.m, objectToWorld.m + 16);
	// Normals go through the inverse transpose so that unevenly scaled objects still light correctly.
	const Matrix4x4 normal = objectToWorld.inverse().transpose();
	for (int column = 0; column < 3; ++column) {
		for (int row = 0; row < 3; ++row) {
			data.push_back(normal(row, column));
		}
	}
}

// Numbers are kept as four floats; the uniform's own type says how many of them it takes.
void SetNumber(const GlProgram::Uniform& uniform, const Vector4& v) {
	switch (uniform.Type) {
	case GL_FLOAT: glUniform1f(uniform.Location, v.x); break;
	case GL_INT: glUniform1i(uniform.Location, static_cast<GLint>(v.x)); break;
	case GL_FLOAT_VEC2: glUniform2f(uniform.Location, v.x, v.y); break;
	case GL_FLOAT_VEC3: glUniform3f(uniform.Location, v.x, v.y, v.z); break;
	case GL_FLOAT_VEC4: glUniform4f(uniform.Location, v.x, v.y, v.z, v.w); break;
	default: break;
	}
}

bool SameBatch(const DrawRecord& a, const DrawRecord& b) {
	return a.DrawnMesh == b.DrawnMesh && a.SubMesh == b.SubMesh && a.DrawnMaterial == b.DrawnMaterial &&
	       a.Pass == b.Pass;
}
} // namespace

GlBackend::GlBackend(const Display& display) : m_Display(display) {
	if (const auto* glDisplay = dynamic_cast<const GlDisplay*>(&display)) {
		m_FrameBuffer = glDisplay->FrameBuffer();
	}
	const GraphicsVersion version = display.Graphics();
	m_HasCompute = version.Major > 4 || (version.Major == 4 && version.Minor >= 3);
	glGenBuffers(1, &m_InstanceBuffer);
	auto quad = std::make_shared<Mesh>();
	quad->SetVertices({{-1.0f, -1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}});
	quad->SetUVs({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
	quad->SetTriangles({0, 1, 2, 0, 2, 3});
	m_Quad = std::move(quad);
}

GlBackend::~GlBackend() {
	std::vector<std::uint64_t> ids;
	for (const auto& [id, mesh] : m_Meshes) {
		ids.push_back(id);
	}
	for (const auto& [id, texture] : m_Textures) {
		ids.push_back(id);
	}
	for (const std::uint64_t id : ids) {
		ReleaseAsset(id);
	}
	m_Programs.clear();
	glDeleteBuffers(1, &m_InstanceBuffer);
}

void GlBackend::BeginFrame() {
	glFrontFace(GL_CW);
}

void GlBackend::ReleaseAsset(const std::uint64_t assetId) {
	if (const auto mesh = m_Meshes.find(assetId); mesh != m_Meshes.end()) {
		glDeleteVertexArrays(1, &mesh->second.VertexArray);
		glDeleteBuffers(1, &mesh->second.Vertices);
		glDeleteBuffers(1, &mesh->second.Indices);
		m_Meshes.erase(mesh);
	}
	if (const auto texture = m_Textures.find(assetId); texture != m_Textures.end()) {
		glDeleteTextures(1, &texture->second.Name);
		if (texture->second.Framebuffer != 0) {
			glDeleteFramebuffers(1, &texture->second.Framebuffer);
		}
		if (texture->second.Depth != 0) {
			glDeleteRenderbuffers(1, &texture->second.Depth);
		}
		m_Textures.erase(texture);
	}
	std::erase_if(m_Programs, [assetId](const auto& entry) { return entry.first.first == assetId; });
}

GlBackend::GlMesh& GlBackend::MeshFor(const Mesh& mesh) {
	GlMesh& target = m_Meshes[mesh.AssetId()];
	if (target.Version == mesh.Version()) {
		return target;
	}
	if (target.VertexArray == 0) {
		glGenVertexArrays(1, &target.VertexArray);
		glGenBuffers(1, &target.Vertices);
		glGenBuffers(1, &target.Indices);
	}
	target.Version = mesh.Version();
	std::vector<float> vertices(static_cast<std::size_t>(mesh.vertexCount()) * VERTEX_FLOATS);
	for (int i = 0; i < mesh.vertexCount(); ++i) {
		float* vertex = vertices.data() + static_cast<std::size_t>(i) * VERTEX_FLOATS;
		const Vector3& position = mesh.vertices()[i];
		const Vector3 normal = mesh.normals().empty() ? Vector3::back : mesh.normals()[i];
		const Vector2 uv = mesh.uv().empty() ? Vector2{} : mesh.uv()[i];
		const Color color = mesh.colors().empty() ? Color::white : mesh.colors()[i];
		const Vector4 tangent = mesh.tangents().empty() ? Vector4{1.0f, 0.0f, 0.0f, 1.0f} : mesh.tangents()[i];
		const float values[VERTEX_FLOATS] = {position.x, position.y, position.z, normal.x, normal.y, normal.z,
		                                     uv.x,       uv.y,       color.r,    color.g,  color.b,  color.a,
		                                     tangent.x,  tangent.y,  tangent.z,  tangent.w};
		std::memcpy(vertex, values, sizeof(values));
	}
	std::vector<GLuint> indices;
	target.SubMeshes.clear();
	for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
		const std::span<const int> part = mesh.GetIndices(subMesh);
		target.SubMeshes.emplace_back(indices.size(), part.size());
		indices.insert(indices.end(), part.begin(), part.end());
	}
	glBindVertexArray(target.VertexArray);
	glBindBuffer(GL_ARRAY_BUFFER, target.Vertices);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
	             GL_STATIC_DRAW);
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, target.Indices);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
	             GL_STATIC_DRAW);
	const GLint sizes[] = {3, 3, 2, 4, 4};
	std::size_t offset = 0;
	for (GLuint location = 0; location < 5; ++location) {
		glEnableVertexAttribArray(location);
		glVertexAttribPointer(location, sizes[location], GL_FLOAT, GL_FALSE, VERTEX_FLOATS * sizeof(float),
		                      reinterpret_cast<const void*>(offset * sizeof(float)));
		offset += static_cast<std::size_t>(sizes[location]);
	}
	for (GLuint location = OBJECT_TO_WORLD_LOCATION; location < NORMAL_TO_WORLD_LOCATION + 3; ++location) {
		glEnableVertexAttribArray(location);
		glVertexAttribDivisor(location, 1);
	}
	glBindVertexArray(0);
	return target;
}

void GlBackend::Upload(const Texture2D& texture, GlTexture& target) {
	const std::span<const Color> pixels = texture.AppliedPixels();
	glBindTexture(GL_TEXTURE_2D, target.Name);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	target.InternalFormat = InternalFormat(texture.format());
	if (texture.format() == TextureFormat::Alpha8) {
		std::vector<float> alpha(pixels.size());
		std::transform(pixels.begin(), pixels.end(), alpha.begin(), [](const Color& pixel) { return pixel.a; });
		glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_FLOAT, alpha.data());
		// Alpha-only textures read as white with the stored alpha, as glyph atlases want.
		const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
		glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
	} else {
		glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(target.InternalFormat), texture.width(), texture.height(), 0,
		             GL_RGBA, GL_FLOAT, pixels.data());
	}
	const bool mipmapped = texture.mipmapCount() > 1;
	if (mipmapped) {
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.WantsMipmaps() ? 1000 : 0);
		if (texture.WantsMipmaps()) {
			glGenerateMipmap(GL_TEXTURE_2D);
		}
	}
	SetSampling(texture, mipmapped && texture.WantsMipmaps());
}

GlBackend::GlTexture& GlBackend::TextureFor(const Texture& texture) {
	if (const auto* renderTexture = dynamic_cast<const RenderTexture*>(&texture)) {
		CreateRenderTexture(*renderTexture);
		return m_Textures[texture.AssetId()];
	}
	GlTexture& target = m_Textures[texture.AssetId()];
	if (target.Version != texture.Version()) {
		if (target.Name == 0) {
			glGenTextures(1, &target.Name);
		}
		target.Version = texture.Version();
		target.Width = texture.width();
		target.Height = texture.height();
		Upload(static_cast<const Texture2D&>(texture), target);
	}
	return target;
}

bool GlBackend::CreateRenderTexture(const RenderTexture& texture) {
	GlTexture& target = m_Textures[texture.AssetId()];
	if (target.Name != 0 && target.Version == texture.Version()) {
		return true;
	}
	if (target.Name == 0) {
		glGenTextures(1, &target.Name);
		glGenFramebuffers(1, &target.Framebuffer);
	}
	target.Version = texture.Version();
	target.Width = texture.width();
	target.Height = texture.height();
	target.InternalFormat = InternalFormat(texture.format());
	glBindTexture(GL_TEXTURE_2D, target.Name);
	glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(target.InternalFormat), target.Width, target.Height, 0, GL_RGBA,
	             GL_FLOAT, nullptr);
	SetSampling(texture, false);
	glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Name, 0);
	if (texture.depth() > 0 && target.Depth == 0) {
		glGenRenderbuffers(1, &target.Depth);
		glBindRenderbuffer(GL_RENDERBUFFER, target.Depth);
		glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.Width, target.Height);
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.Depth);
	}
	const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
	if (complete) {
		glDisable(GL_SCISSOR_TEST);
		glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
		glClearDepth(1.0);
		glClear(GL_COLOR_BUFFER_BIT | (target.Depth != 0 ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
	} else {
		Log::Write(LogType::Error, "[RenderTexture] " + std::to_string(target.Width) + "x" +
		                               std::to_string(target.Height) + " in this format cannot be drawn into");
	}
	glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
	return complete;
}

const GlProgram& GlBackend::ProgramFor(const Shader& shader, const int pass, const bool untextured) {
	static const std::string TEXTURED = "#define TEXTURED\n";
	const ShaderPass& source = shader.pass(pass);
	const std::size_t textured = source.FragmentSource.find(TEXTURED);
	// A built-in shader samples _MainTex even when it is the white stand-in; leaving the sampling out draws the same
	// colours for less of the rasteriser's time.
	const bool variant = untextured && textured != std::string::npos;
	const std::pair<std::uint64_t, int> key{shader.AssetId(), pass * 2 + (variant ? 1 : 0)};
	auto found = m_Programs.find(key);
	if (found == m_Programs.end()) {
		std::string fragment = source.FragmentSource;
		std::string vertex = source.VertexSource;
		if (variant) {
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

void GlBackend::BindTarget(const RenderTexture* target, int& width, int& height) {
	if (target == nullptr) {
		glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
		width = m_Display.Width();
		height = m_Display.Height();
		return;
	}
	CreateRenderTexture(*target);
	const GlTexture& texture = m_Textures[target->AssetId()];
	glBindFramebuffer(GL_FRAMEBUFFER, texture.Framebuffer);
	width = texture.Width;
	height = texture.Height;
}

void GlBackend::ApplyPassState(const ShaderPass& pass) {
	if (pass.Blend == BlendMode::Opaque) {
		glDisable(GL_BLEND);
	} else {
		glEnable(GL_BLEND);
		glBlendFuncSeparate(GL_SRC_ALPHA, pass.Blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
		                    GL_ONE_MINUS_SRC_ALPHA);
	}
	if (pass.ZTest) {
		glEnable(GL_DEPTH_TEST);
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
			const Texture* texture = name == MAIN_TEX && source != nullptr ? source : property.TextureValue.get();
			if (IsSamplerType(uniform->Type)) {
				bindTexture(*uniform, texture != nullptr ? *texture : *Texture2D::whiteTexture());
				mainBound = mainBound || name == MAIN_TEX;
			}
			continue;
		}
		SetNumber(*uniform, property.Value);
	}
	if (!mainBound) {
		if (const GlProgram::Uniform* uniform = program.Find(MAIN_TEX);
		    uniform != nullptr && IsSamplerType(uniform->Type)) {
			bindTexture(*uniform, source != nullptr ? *source : *Texture2D::whiteTexture());
		}
	}
	glActiveTexture(GL_TEXTURE0);
}

void GlBackend::UploadInstances(const std::span<const DrawRecord> draws) {
	m_InstanceData.clear();
	m_InstanceData.reserve(draws.size() * INSTANCE_FLOATS);
	for (const DrawRecord& draw : draws) {
		AppendInstance(draw.ObjectToWorld, m_InstanceData);
	}
	glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
	const std::size_t bytes = m_InstanceData.size() * sizeof(float);
	if (bytes > m_InstanceCapacity) {
		m_InstanceCapacity = std::max(bytes, m_InstanceCapacity * 2);
	}
	// Orphaning the store keeps the driver from waiting on last frame's draws.
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceCapacity), nullptr, GL_STREAM_DRAW);
	glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_InstanceData.data());
}

void GlBackend::PointInstances(const std::size_t firstInstance) {
	glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
	const std::size_t base = firstInstance * INSTANCE_FLOATS * sizeof(float);
	constexpr GLsizei STRIDE = INSTANCE_FLOATS * sizeof(float);
	for (GLuint column = 0; column < 4; ++column) {
		glVertexAttribPointer(OBJECT_TO_WORLD_LOCATION + column, 4, GL_FLOAT, GL_FALSE, STRIDE,
		                      reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
	}
	for (GLuint column = 0; column < 3; ++column) {
		glVertexAttribPointer(NORMAL_TO_WORLD_LOCATION + column, 3, GL_FLOAT, GL_FALSE, STRIDE,
		                      reinterpret_cast<const void*>(base + (16 + column * 3) * sizeof(float)));
	}
}

void GlBackend::DrawBatch(const Batch& batch, const CameraPass& camera, FrameRecord& frame) {
	const DrawRecord& draw = *batch.First;
	const Mesh& mesh = *draw.DrawnMesh;
	const Material& material = *draw.DrawnMaterial;
	const GlMesh& gpuMesh = MeshFor(mesh);
	if (draw.SubMesh >= static_cast<int>(gpuMesh.SubMeshes.size())) {
		return;
	}
	const auto [offset, count] = gpuMesh.SubMeshes[static_cast<std::size_t>(draw.SubMesh)];
	const int firstPass = draw.Pass >= 0 ? draw.Pass : 0;
	const int lastPass = draw.Pass >= 0 ? draw.Pass : material.passCount() - 1;
	for (int pass = firstPass; pass <= lastPass; ++pass) {
		const GlProgram& program = ProgramFor(*material.shader(), pass, material.mainTexture() == nullptr);
		if (!program.IsValid()) {
			continue;
		}
		glUseProgram(program.Name());
		ApplyPassState(material.shader()->pass(pass));
		SetEngineUniforms(program, camera);
		SetMaterialUniforms(program, material, nullptr);
		glBindVertexArray(gpuMesh.VertexArray);
		PointInstances(batch.FirstInstance);
		glDrawElementsInstanced(Primitive(mesh.GetTopology(draw.SubMesh)), static_cast<GLsizei>(count), GL_UNSIGNED_INT,
		                        reinterpret_cast<const void*>(offset * sizeof(GLuint)), batch.Instances);
		++frame.DrawCalls;
	}
}

void GlBackend::DrawCamera(const CameraPass& pass, const std::span<const DrawRecord> draws, FrameRecord& frame) {
	int width = 0;
	int height = 0;
	BindTarget(pass.Target, width, height);
	glViewport(static_cast<GLint>(pass.PixelRect.x), static_cast<GLint>(pass.PixelRect.y),
	           static_cast<GLsizei>(pass.PixelRect.width), static_cast<GLsizei>(pass.PixelRect.height));
	glEnable(GL_SCISSOR_TEST);
	glScissor(static_cast<GLint>(pass.PixelRect.x), static_cast<GLint>(pass.PixelRect.y),
	          static_cast<GLsizei>(pass.PixelRect.width), static_cast<GLsizei>(pass.PixelRect.height));
	GLbitfield clear = 0;
	if (pass.ClearFlags == CameraClearFlags::Skybox || pass.ClearFlags == CameraClearFlags::SolidColor) {
		glClearColor(pass.Background.r, pass.Background.g, pass.Background.b, pass.Background.a);
		clear |= GL_COLOR_BUFFER_BIT;
	}
	if (pass.ClearFlags != CameraClearFlags::Nothing) {
		glDepthMask(GL_TRUE);
		clear |= GL_DEPTH_BUFFER_BIT;
	}
	if (clear != 0) {
		glClear(clear);
	}
	glDisable(GL_SCISSOR_TEST);
	glFrontFace(GL_CW);
	UploadInstances(draws);
	Batch batch;
	for (std::size_t i = 0; i < draws.size(); ++i) {
		if (batch.First != nullptr && SameBatch(*batch.First, draws[i])) {
			++batch.Instances;
			continue;
		}
		if (batch.First != nullptr) {
			DrawBatch(batch, pass, frame);
		}
		batch = {&draws[i], 1, i};
	}
	if (batch.First != nullptr) {
		DrawBatch(batch, pass, frame);
	}
	glBindVertexArray(0);
	glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
	// Handing the camera's work over now lets the GPU (or a software rasteriser's threads) draw it while the next
	// camera's or the canvases' records are gathered, rather than all of it after the frame is presented.
	glFlush();
}

void GlBackend::Blit(const Texture& source, const RenderTexture* destination, const Material& material,
                     const int pass) {
	DrawQuadWithPass(destination, source, material, pass, Matrix4x4::identity);
}

void GlBackend::DrawQuad(const RenderTexture* target, const Texture& texture, const Material& material,
                         const Matrix4x4& quadToClip) {
	DrawQuadWithPass(target, texture, material, 0, quadToClip);
}

void GlBackend::DrawQuadWithPass(const RenderTexture* target, const Texture& source, const Material& material,
                                 const int pass, const Matrix4x4& quadToClip) {
	int width = 0;
	int height = 0;
	BindTarget(target, width, height);
	glViewport(0, 0, width, height);
	const GlProgram& program = ProgramFor(*material.shader(), pass, false);
	if (program.IsValid()) {
		glUseProgram(program.Name());
		ShaderPass state = material.shader()->pass(pass);
		state.Cull = CullMode::Off;
		state.ZTest = false;
		state.ZWrite = false;
		ApplyPassState(state);
		CameraPass identity;
		identity.ViewProjection = Matrix4x4::identity;
		SetEngineUniforms(program, identity);
		SetMaterialUniforms(program, material, &source);
		const DrawRecord quad{m_Quad, 0, nullptr, quadToClip};
		UploadInstances({&quad, 1});
		const GlMesh& gpuMesh = MeshFor(*m_Quad);
		glBindVertexArray(gpuMesh.VertexArray);
		PointInstances(0);
		glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, 1);
		glBindVertexArray(0);
	}
	glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
}

void GlBackend::Clear(const RenderTexture* target, const bool depth, const bool color, const Color& background) {
	int width = 0;
	int height = 0;
	BindTarget(target, width, height);
	glDisable(GL_SCISSOR_TEST);
	GLbitfield mask = 0;
	if (depth) {
		glDepthMask(GL_TRUE);
		glClearDepth(1.0);
		mask |= GL_DEPTH_BUFFER_BIT;
	}
	if (color) {
		glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		glClearColor(background.r, background.g, background.b, background.a);
		mask |= GL_COLOR_BUFFER_BIT;
	}
	if (mask != 0) {
		glClear(mask);
	}
	glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
}

void GlBackend::Dispatch(const ComputeShader& shader, const int kernel, const int groupsX, const int groupsY,
                         const int groupsZ) {
	if (!m_HasCompute) {
		if (!m_ComputeWarned) {
			Log::Write(LogType::Error, "[ComputeShader] This OpenGL context has no compute shaders (4.3 needed)");
			m_ComputeWarned = true;
		}
		return;
	}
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
	GLuint imageUnit = 0;
	GLint textureUnit = 0;
	for (const ComputeShader::Binding& binding : shader.Bindings()) {
		const GlProgram::Uniform* uniform = binding.Kernel == kernel ? program.Find(binding.Name) : nullptr;
		if (uniform == nullptr || binding.Bound == nullptr) {
			continue;
		}
		const GlTexture& texture = TextureFor(*binding.Bound);
		if (IsImageType(uniform->Type)) {
			glBindImageTexture(imageUnit, texture.Name, 0, GL_FALSE, 0, GL_READ_WRITE, texture.InternalFormat);
			glUniform1i(uniform->Location, static_cast<GLint>(imageUnit++));
		} else if (IsSamplerType(uniform->Type)) {
			glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(textureUnit));
			glBindTexture(GL_TEXTURE_2D, texture.Name);
			glUniform1i(uniform->Location, textureUnit++);
		}
	}
	glActiveTexture(GL_TEXTURE0);
	glDispatchCompute(static_cast<GLuint>(groupsX), static_cast<GLuint>(groupsY), static_cast<GLuint>(groupsZ));
	// Later kernels, draws and read-backs all see these writes.
	glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

bool GlBackend::ReadPixels(const RenderTexture* source, const Rect& block, std::vector<Color>& pixels) {
	int width = 0;
	int height = 0;
	BindTarget(source, width, height);
	const int x = static_cast<int>(block.x);
	const int y = static_cast<int>(block.y);
	const int blockWidth = static_cast<int>(block.width);
	const int blockHeight = static_cast<int>(block.height);
	if (blockWidth <= 0 || blockHeight <= 0 || x < 0 || y < 0 || x + blockWidth > width || y + blockHeight > height) {
		Log::Write(LogType::Error, "[Texture2D] ReadPixels block lies outside the " + std::to_string(width) + "x" +
		                               std::to_string(height) + " source");
		return false;
	}
	pixels.resize(static_cast<std::size_t>(blockWidth) * blockHeight);
	glBindFramebuffer(GL_READ_FRAMEBUFFER,
	                  source != nullptr ? m_Textures[source->AssetId()].Framebuffer : m_FrameBuffer);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(x, y, blockWidth, blockHeight, GL_RGBA, GL_FLOAT, pixels.data());
	glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
	return true;
}
} // namespace Engine::Detail
