#include "LevelParts.h"

namespace Mirrowick::Brenk::LevelParts {
// The level manager that owns the level root is not part of this build yet: until it is, there is no level and
// what would go under it goes under the scene's root.
Engine::Transform* LevelRoot() {
	return nullptr;
}

Engine::Transform* PathMesh() {
	return nullptr;
}
} // namespace Mirrowick::Brenk::LevelParts
