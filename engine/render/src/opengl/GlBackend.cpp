/*
 * Creates and frees the GPU objects that the renderer keeps between frames. The constructor takes
 * the framebuffer and version from the display, then makes the instance buffer and the shared
 * quad. GPU copies of assets sit in maps keyed by asset id, and ReleaseAsset frees what one id
 * holds there.
 */
#include "opengl/GlBackend.h"

#include "opengl/GlDisplay.h"

namespace Engine::Detail {
GlBackend::GlBackend(const Display& display) : m_Display(display) {
	if (const auto* glDisplay = dynamic_cast<const GlDisplay*>(&display)) {
		m_FrameBuffer = glDisplay->FrameBuffer();
	}
	const GraphicsVersion version = display.Graphics();
	// 4.3 and 5.0 pass, 4.2 does not.
	m_HasCompute = version.Major > 4 || (version.Major == 4 && version.Minor >= 3);
	glGenBuffers(1, &m_InstanceBuffer);
	auto quad = std::make_shared<Mesh>();
	// The corners span clip space and run clockwise, the winding that counts as front here.
	quad->SetVertices({{-1.0f, -1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}});
	quad->SetUVs({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
	quad->SetTriangles({0, 1, 2, 0, 2, 3});
	m_Quad = std::move(quad);
}

GlBackend::~GlBackend() {
	// The ids are gathered first because ReleaseAsset erases from the maps, which would break a
	// loop still walking them.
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
} // namespace Engine::Detail
