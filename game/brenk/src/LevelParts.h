#pragma once

#include "engine/core/Transform.h"

// The parts of the level being played that the camera and the rails attach to.
namespace Mirrowick::Brenk::LevelParts {
/// The level root; null (the scene's root) while no level is built.
[[nodiscard]] Engine::Transform* LevelRoot();
/// The transform rail meshes built while playing go under; null while no level is built.
[[nodiscard]] Engine::Transform* PathMesh();
} // namespace Mirrowick::Brenk::LevelParts
