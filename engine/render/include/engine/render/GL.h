#pragma once

#include "engine/math/Matrix4x4.h"

namespace Engine {
/// The matrices of immediate drawing (Graphics::DrawTexture): a projection and a model-view, saved and restored as
/// a pair. Main thread only.
class GL {
public:
	/// Saves both matrices.
	static void PushMatrix();
	/// Restores the last saved pair; without one, both become identity, with a warning.
	static void PopMatrix();
	/// Projection mapping pixel coordinates to the target (top above bottom is y up; top 0 and bottom the height
	/// is y down); the model-view becomes identity.
	static void LoadPixelMatrix(float left, float right, float bottom, float top);
	/// Model-view = model-view × matrix.
	static void MultMatrix(const Matrix4x4& matrix);
	[[nodiscard]] static const Matrix4x4& modelview();
	[[nodiscard]] static const Matrix4x4& projection();
};
} // namespace Engine
