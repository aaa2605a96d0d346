#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

#include <cmath>

namespace Engine {
Bounds MeshRenderer::bounds() const {
	const MeshFilter* filter = GetComponent<MeshFilter>();
	if (filter == nullptr || filter->sharedMesh() == nullptr) {
		return Renderer::bounds();
	}
	const Bounds local = filter->sharedMesh()->bounds();
	const Matrix4x4 toWorld = transform().localToWorldMatrix();
	Bounds world{toWorld.MultiplyPoint3x4(local.center), Vector3::zero};
	// The world box of a transformed box: each world axis takes the absolute sum of the rotated extents.
	for (int axis = 0; axis < 3; ++axis) {
		world.extents[axis] = std::abs(toWorld(axis, 0)) * local.extents.x +
		                      std::abs(toWorld(axis, 1)) * local.extents.y + std::abs(toWorld(axis, 2)) * local.extents.z;
	}
	return world;
}

void MeshRenderer::CollectDraws(const Camera& /*camera*/, std::vector<DrawRecord>& draws) {
	const MeshFilter* filter = GetComponent<MeshFilter>();
	if (filter != nullptr) {
		AddMeshDraws(filter->sharedMesh(), transform().localToWorldMatrix(), draws);
	}
}
} // namespace Engine
