#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine {
/// A plain triangle list: vertices and, three per triangle, indices into them.
struct MeshData {
	std::vector<Vector3> vertices;
	std::vector<std::uint32_t> triangles;
};
} // namespace Engine
