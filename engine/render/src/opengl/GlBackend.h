/*
 * Declares the OpenGL renderer and the state its drawing, mesh and shader code share. A draw binds
 * its target, fetches the mesh and program through MeshFor and ProgramFor, sets state and
 * uniforms, and then points the vertex array at its instances. UploadInstances must have filled
 * the instance buffer before PointInstances and the draw call use it.
 */
#pragma once

#include "RenderBackend.h"
#include "engine/render/Display.h"
#include "engine/render/Texture2D.h"
#include "opengl/GlPrograms.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Detail {
/// Draws with the OpenGL context of the attached display, which stays current on this thread. Meshes, textures
/// and programs are copied to the GPU on first use and again whenever their asset's version moves on.
class GlBackend final : public RenderBackend {
public:
	explicit GlBackend(const Display& display);
	~GlBackend() override;
	// The object owns GL names that its destructor deletes, so a copy would delete them a second
	// time.
	GlBackend(const GlBackend&) = delete;
	GlBackend& operator=(const GlBackend&) = delete;

	void BeginFrame() override;
	void DrawCamera(const CameraPass& pass, std::span<const DrawRecord> draws, FrameRecord& frame) override;
	bool CreateRenderTexture(const RenderTexture& texture) override;
	[[nodiscard]] bool SupportsCompute() const override { return m_HasCompute; }
	void Blit(const Texture& source, const RenderTexture* destination, const Material& material, int pass) override;
	void DrawQuad(const RenderTexture* target, const Texture& texture, const Material& material,
	              const Matrix4x4& quadToClip) override;
	void Clear(const RenderTexture* target, bool depth, bool color, const Color& background) override;
	void Dispatch(const ComputeShader& shader, int kernel, int groupsX, int groupsY, int groupsZ) override;
	bool ReadPixels(const RenderTexture* source, const Rect& block, std::vector<Color>& pixels) override;
	RgbaImage ReadFrame() override { return m_Display.ReadPixels(); }
	void ReleaseAsset(std::uint64_t assetId) override;

private:
	struct GlMesh {
		std::uint64_t Version = 0;
		GLuint VertexArray = 0;
		GLuint Vertices = 0;
		GLuint Indices = 0;
		// Start and length of each submesh in the shared index buffer, counted in indices rather
		// than bytes.
		std::vector<std::pair<std::size_t, std::size_t>> SubMeshes;
	};
	struct GlTexture {
		std::uint64_t Version = 0;
		GLuint Name = 0;
		GLenum InternalFormat = GL_RGBA8;
		// Framebuffer and Depth stay 0 for a texture that has none, and ReleaseAsset then leaves
		// them alone.
		GLuint Framebuffer = 0;
		GLuint Depth = 0;
		int Width = 0;
		int Height = 0;
	};
	// A run of neighbouring records drawn with one instanced call per pass. First points into the
	// caller's span, so a batch must not outlive it; FirstInstance is that record's index in the
	// uploaded instance data.
	struct Batch {
		const DrawRecord* First = nullptr;
		int Instances = 0;
		std::size_t FirstInstance = 0;
	};

	// The reference stays valid while other meshes are added, since an unordered_map does not move
	// its elements, but not after ReleaseAsset erases this one.
	GlMesh& MeshFor(const Mesh& mesh);
	GlTexture& TextureFor(const Texture& texture);
	void Upload(const Texture2D& texture, GlTexture& target);
	/// The pass's program; untextured asks for the built-in shaders' variant that skips sampling _MainTex.
	const GlProgram& ProgramFor(const Shader& shader, int pass, bool untextured);
	void BindTarget(const RenderTexture* target, int& width, int& height);
	void DrawQuadWithPass(const RenderTexture* target, const Texture& source, const Material& material, int pass,
	                      const Matrix4x4& quadToClip);
	void ApplyPassState(const ShaderPass& pass);
	void SetEngineUniforms(const GlProgram& program, const CameraPass& camera);
	/// Material values and textures; source, when given, is bound as _MainTex over the material's.
	void SetMaterialUniforms(const GlProgram& program, const Material& material, const Texture* source);
	void DrawBatch(const Batch& batch, const CameraPass& camera, FrameRecord& frame);
	void UploadInstances(std::span<const DrawRecord> draws);
	void PointInstances(std::size_t firstInstance);

	// Held by reference, so the display must outlive the backend.
	const Display& m_Display;
	GLuint m_FrameBuffer = 0;
	bool m_HasCompute = false;
	GLuint m_InstanceBuffer = 0;
	// Size of the buffer's store in bytes, not floats; it never shrinks.
	std::size_t m_InstanceCapacity = 0;
	std::vector<float> m_InstanceData;
	std::shared_ptr<Mesh> m_Quad;
	std::unordered_map<std::uint64_t, GlMesh> m_Meshes;
	std::unordered_map<std::uint64_t, GlTexture> m_Textures;
	// Keyed by asset id and a number: pass * 2, plus 1 for the untextured variant, for graphics,
	// and the kernel index for compute.
	std::map<std::pair<std::uint64_t, int>, GlProgram> m_Programs;
	bool m_ComputeWarned = false;
};
} // namespace Engine::Detail
