/*
 * Uses the shared mesh of the MeshFilter beside it, placed by this object's local-to-world matrix,
 * for world bounds and draw records; without a filter it adds no draws and falls back to the base
 * bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"

namespace Engine {
Bounds MeshRenderer::bounds() const {
	const MeshFilter* filter = GetComponent<MeshFilter>();
	if (filter == nullptr || filter->sharedMesh() == nullptr) {
		return Renderer::bounds();
	}
	return WorldBounds(filter->sharedMesh()->bounds(), transform().localToWorldMatrix());
}

void MeshRenderer::CollectDraws(const Camera& /*camera*/, std::vector<DrawRecord>& draws) {
	const MeshFilter* filter = GetComponent<MeshFilter>();
	if (filter != nullptr) {
		AddMeshDraws(filter->sharedMesh(), transform().localToWorldMatrix(), draws);
	}
}
} // namespace Engine
