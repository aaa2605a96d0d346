/*
 * Averages the bounds centres of a transform's direct children, without descending further; each
 * counted child weighs the same whatever its size.
 */
#include "procedural/lattice/ChunkCenter.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvo::Lattice {
Engine::Vector3 ChunkCenter(const Engine::Transform& root) {
	Engine::Vector3 sum;
	int count = 0;
	for (int i = 0; i < root.childCount(); ++i) {
		const Engine::MeshRenderer* renderer = root.GetChild(i)->GetComponent<Engine::MeshRenderer>();
		if (renderer == nullptr) {
			continue;
		}
		const Engine::Bounds bounds = renderer->bounds();
		// A box flat on one axis still counts; it is left out when its size is zero on all three.
		if (bounds.size() != Engine::Vector3::zero) {
			sum += bounds.center;
			++count;
		}
	}
	// With nothing counted this is 0 / 0 on every axis: callers test for not-a-number.
	const float divisor = static_cast<float>(count);
	return {sum.x / divisor, sum.y / divisor, sum.z / divisor};
}
} // namespace Tarvo::Lattice
