// Drawing: render targets, batched camera draws, full-screen quads and clears.
#include "opengl/GlBackend.h"

namespace Engine::Detail {
namespace {
// A value outside the enum's four falls through to triangles.
GLenum Primitive(const MeshTopology topology) {
	switch (topology) {
	case MeshTopology::Triangles: return GL_TRIANGLES;
	case MeshTopology::Lines: return GL_LINES;
	case MeshTopology::LineStrip: return GL_LINE_STRIP;
	case MeshTopology::Points: return GL_POINTS;
	}
	return GL_TRIANGLES;
}

// The object matrix is left out on purpose: it is per-instance data and may differ within a batch.
bool SameBatch(const DrawRecord& a, const DrawRecord& b) {
	return a.DrawnMesh == b.DrawnMesh && a.SubMesh == b.SubMesh && a.DrawnMaterial == b.DrawnMaterial &&
	       a.Pass == b.Pass;
}
} // namespace

// Also reports the size of what it bound, which quads use for their viewport. A null target means
// the display's own frame.
void GlBackend::BindTarget(const RenderTexture* target, int& width, int& height) {
	if (target == nullptr) {
		glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
		width = m_Display.Width();
		height = m_Display.Height();
		return;
	}
	// Must come before the lookup, because operator[] would add an empty entry with framebuffer 0
	// for an unknown id.
	CreateRenderTexture(*target);
	const GlTexture& texture = m_Textures[target->AssetId()];
	glBindFramebuffer(GL_FRAMEBUFFER, texture.Framebuffer);
	width = texture.Width;
	height = texture.Height;
}

// Relies on DrawCamera having uploaded the instances of the whole list, since the batch only
// carries an index into them.
void GlBackend::DrawBatch(const Batch& batch, const CameraPass& camera, FrameRecord& frame) {
	const DrawRecord& draw = *batch.First;
	const Mesh& mesh = *draw.DrawnMesh;
	const Material& material = *draw.DrawnMaterial;
	const GlMesh& gpuMesh = MeshFor(mesh);
	if (draw.SubMesh >= static_cast<int>(gpuMesh.SubMeshes.size())) {
		return;
	}
	const auto [offset, count] = gpuMesh.SubMeshes[static_cast<std::size_t>(draw.SubMesh)];
	// A negative Pass draws all passes of the material: with three passes, -1 runs 0 to 2, while 1
	// runs only pass 1.
	const int firstPass = draw.Pass >= 0 ? draw.Pass : 0;
	const int lastPass = draw.Pass >= 0 ? draw.Pass : material.passCount() - 1;
	for (int pass = firstPass; pass <= lastPass; ++pass) {
		const GlProgram& program = ProgramFor(*material.shader(), pass, material.mainTexture() == nullptr);
		// An unusable program skips just this pass; the others are still drawn.
		if (!program.IsValid()) {
			continue;
		}
		glUseProgram(program.Name());
		ApplyPassState(material.shader()->pass(pass));
		SetEngineUniforms(program, camera);
		SetMaterialUniforms(program, material, nullptr);
		glBindVertexArray(gpuMesh.VertexArray);
		// Batches of the same mesh share one vertex array, so its instance pointers must be aimed
		// afresh for each draw, after the array is bound.
		PointInstances(batch.FirstInstance);
		// GL wants a byte offset here: a submesh starting at index 36 begins at byte 144.
		glDrawElementsInstanced(Primitive(mesh.GetTopology(draw.SubMesh)), static_cast<GLsizei>(count), GL_UNSIGNED_INT,
		                        reinterpret_cast<const void*>(offset * sizeof(GLuint)), batch.Instances);
		++frame.DrawCalls;
	}
}

// Draws the records in the order given and merges only neighbours. Records A A B A therefore make
// three batches, starting at 0, 2 and 3 with 2, 1 and 1 instances, and anything that depends on
// draw order is kept.
void GlBackend::DrawCamera(const CameraPass& pass, const std::span<const DrawRecord> draws, FrameRecord& frame) {
	int width = 0;
	int height = 0;
	BindTarget(pass.Target, width, height);
	glViewport(static_cast<GLint>(pass.PixelRect.x), static_cast<GLint>(pass.PixelRect.y),
	           static_cast<GLsizei>(pass.PixelRect.width), static_cast<GLsizei>(pass.PixelRect.height));
	// glClear ignores the viewport but obeys the scissor box, so this keeps one camera's clear
	// inside its own rectangle.
	glEnable(GL_SCISSOR_TEST);
	glScissor(static_cast<GLint>(pass.PixelRect.x), static_cast<GLint>(pass.PixelRect.y),
	          static_cast<GLsizei>(pass.PixelRect.width), static_cast<GLsizei>(pass.PixelRect.height));
	GLbitfield clear = 0;
	// A skybox camera is cleared to the background colour just like a solid one.
	if (pass.ClearFlags == CameraClearFlags::Skybox || pass.ClearFlags == CameraClearFlags::SolidColor) {
		glClearColor(pass.Background.r, pass.Background.g, pass.Background.b, pass.Background.a);
		clear |= GL_COLOR_BUFFER_BIT;
	}
	if (pass.ClearFlags != CameraClearFlags::Nothing) {
		// glClear obeys the depth mask, so after a pass with ZWrite off the depth would otherwise
		// stay uncleared.
		glDepthMask(GL_TRUE);
		clear |= GL_DEPTH_BUFFER_BIT;
	}
	if (clear != 0) {
		glClear(clear);
	}
	glDisable(GL_SCISSOR_TEST);
	// GL takes counter-clockwise faces as front by default; the culling in ApplyPassState depends
	// on this setting.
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
	// The loop draws a batch only when the next one starts, so the last is still waiting here.
	// With no records there is none.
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

// Covers the full target for both Blit and DrawQuad. It overwrites the shared instance buffer, so
// it must not run between the batches of a camera. If the program is unusable, the target is left
// as it was.
void GlBackend::DrawQuadWithPass(const RenderTexture* target, const Texture& source, const Material& material,
                                 const int pass, const Matrix4x4& quadToClip) {
	int width = 0;
	int height = 0;
	BindTarget(target, width, height);
	glViewport(0, 0, width, height);
	// The textured program is always asked for, since source has to be sampled as _MainTex.
	const GlProgram& program = ProgramFor(*material.shader(), pass, false);
	if (program.IsValid()) {
		glUseProgram(program.Name());
		// Works on a copy so that the shader's own pass keeps its settings. Culling is off because
		// quadToClip may mirror the quad, and depth is neither tested nor written; blending stays
		// as the pass has it.
		ShaderPass state = material.shader()->pass(pass);
		state.Cull = CullMode::Off;
		state.ZTest = false;
		state.ZWrite = false;
		ApplyPassState(state);
		// quadToClip is sent as the quad's object matrix, so the view-projection must be identity
		// to leave it unchanged.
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

// Clears the whole target, not one camera's rectangle. The masks are opened first because glClear
// obeys them, and a mask left closed by earlier work would block the clear.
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
} // namespace Engine::Detail
