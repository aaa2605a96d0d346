#pragma once

#include "engine/core/Transform.h"
#include "procedural/marching_cubes/MarchingCubesGrid.h"
#include "procedural/marching_cubes/MarchingCubesGridChunk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace Tarvo::MarchingCubes::Testing {
/// A point rounded to a ten-thousandth of a world unit, so points from neighbouring chunks weld.
using Key = std::array<long, 3>;
using Triangle = std::array<Key, 3>;

inline Key Weld(const Engine::Vector3& p) {
	return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

/// Every triangle of every chunk in the grid's frame, welded; triangles that collapse to a line or a point are left
/// out, the winding is kept (each triangle starts at its smallest corner).
inline std::vector<Triangle> GridTriangles(const MarchingCubesGrid& grid) {
	std::vector<Triangle> triangles;
	const Engine::Vector3Int chunks = grid.ChunkArraySize();
	for (int cz = 0; cz < chunks.z; ++cz) {
		for (int cy = 0; cy < chunks.y; ++cy) {
			for (int cx = 0; cx < chunks.x; ++cx) {
				const MarchingCubesGridChunk* chunk = grid.GetChunk(cx, cy, cz);
				const Engine::Vector3 local = chunk->transform().localPosition();
				const std::vector<Engine::Vector3>& vertices = chunk->Mesh()->vertices();
				const std::vector<int> indices = chunk->Mesh()->triangles();
				for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
					Triangle t{Weld(vertices[static_cast<std::size_t>(indices[i])] + local),
					           Weld(vertices[static_cast<std::size_t>(indices[i + 1])] + local),
					           Weld(vertices[static_cast<std::size_t>(indices[i + 2])] + local)};
					if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) {
						continue;
					}
					std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
					triangles.push_back(t);
				}
			}
		}
	}
	std::sort(triangles.begin(), triangles.end());
	return triangles;
}

/// Directed edges that do not meet their reverse exactly once: empty for a closed, consistently wound surface.
inline int OpenEdges(const std::vector<Triangle>& triangles) {
	std::map<std::array<Key, 2>, int> directed;
	for (const Triangle& t : triangles) {
		for (int i = 0; i < 3; ++i) {
			++directed[{t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>((i + 1) % 3)]}];
		}
	}
	int open = 0;
	for (const auto& [edge, count] : directed) {
		const auto reverse = directed.find({edge[1], edge[0]});
		if (count != 1 || reverse == directed.end() || reverse->second != 1) {
			++open;
		}
	}
	return open;
}
} // namespace Tarvo::MarchingCubes::Testing
