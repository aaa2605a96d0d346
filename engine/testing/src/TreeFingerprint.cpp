/*
 * Turns a transform subtree into one string, depth first, parents before children, so child order
 * changes the result.
 */
#include "engine/testing/TreeFingerprint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine::Testing {
std::string TreeFingerprint(const Transform& root) {
	std::string print = root.sceneObject().name();
	const Vector3 at = root.position();
	print += "@" + std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z) + ";";
	for (int i = 0; i < root.childCount(); ++i) {
		print += TreeFingerprint(*root.GetChild(i));
	}
	return print;
}
} // namespace Engine::Testing
