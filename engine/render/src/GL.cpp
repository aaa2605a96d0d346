/*
 * Keeps one process-wide projection and modelview matrix for immediate drawing, with a stack that
 * saves and restores both together. Graphics::DrawTexture multiplies them into its quad's
 * transform.
 */
#include "engine/render/GL.h"

#include "engine/log/Log.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {
struct DrawingMatrices {
	Matrix4x4 Projection = Matrix4x4::identity;
	Matrix4x4 Modelview = Matrix4x4::identity;
	std::vector<std::pair<Matrix4x4, Matrix4x4>> Saved;
};

DrawingMatrices& Matrices() {
	static DrawingMatrices s_Matrices;
	return s_Matrices;
}
} // namespace

void GL::PushMatrix() {
	DrawingMatrices& matrices = Matrices();
	matrices.Saved.emplace_back(matrices.Projection, matrices.Modelview);
}

void GL::PopMatrix() {
	DrawingMatrices& matrices = Matrices();
	if (matrices.Saved.empty()) {
		// An unmatched pop falls back to identity rather than reading an empty stack.
		Log::Write(LogType::Warning, "[GL] PopMatrix without PushMatrix; both matrices reset");
		matrices.Projection = Matrix4x4::identity;
		matrices.Modelview = Matrix4x4::identity;
		return;
	}
	std::tie(matrices.Projection, matrices.Modelview) = matrices.Saved.back();
	matrices.Saved.pop_back();
}

// Replaces both matrices, so wrap it in PushMatrix and PopMatrix to keep the previous ones.
void GL::LoadPixelMatrix(const float left, const float right, const float bottom, const float top) {
	DrawingMatrices& matrices = Matrices();
	matrices.Projection = Matrix4x4::Ortho(left, right, bottom, top, -1.0f, 100.0f);
	matrices.Modelview = Matrix4x4::identity;
}

void GL::MultMatrix(const Matrix4x4& matrix) {
	DrawingMatrices& matrices = Matrices();
	// Multiplied on the right, so the newest matrix acts on a point first, before those already
	// there.
	matrices.Modelview = matrices.Modelview * matrix;
}

const Matrix4x4& GL::modelview() {
	return Matrices().Modelview;
}

const Matrix4x4& GL::projection() {
	return Matrices().Projection;
}
} // namespace Engine
