#pragma once

#include "engine/math/Vector3Int.h"

#include <array>
#include <span>

namespace Tarvo::MarchingCubes {
/// The cube's corner offsets, its edges and the published case tables, built once on first use.
struct MarchingCubesTables {
	/// Corner k of the cube at lattice corner (x, y, z) sits at (x, y, z) + CORNERS[k].
	static constexpr std::array<Engine::Vector3Int, 8> CORNERS = {{
	    {0, 0, 1},
	    {1, 0, 1},
	    {1, 0, 0},
	    {0, 0, 0},
	    {0, 1, 1},
	    {1, 1, 1},
	    {1, 1, 0},
	    {0, 1, 0},
	}};
	/// The two corners each edge joins.
	static constexpr std::array<std::array<int, 2>, 12> EDGES = {{
	    {0, 1},
	    {1, 2},
	    {2, 3},
	    {3, 0},
	    {4, 5},
	    {5, 6},
	    {6, 7},
	    {7, 4},
	    {0, 4},
	    {1, 5},
	    {2, 6},
	    {3, 7},
	}};

	/// Per cube index (bit k: corner k inside), the mask of the edges it cuts.
	std::array<int, 256> EDGE_MAP{};
	/// Per cube index, the edges of its triangles, three a triangle.
	std::array<std::span<const int>, 256> TRIANGULATION_MAP{};

	[[nodiscard]] static const MarchingCubesTables& Get();

private:
	MarchingCubesTables();
};
} // namespace Tarvo::MarchingCubes
