#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Tarvo::Lattice {
/// Mean of the world bounds centres of the mesh renderers on root's children whose box is not empty; every
/// component is not a number (0 / 0) when none is.
[[nodiscard]] Engine::Vector3 ChunkCenter(const Engine::Transform& root);
} // namespace Tarvo::Lattice
