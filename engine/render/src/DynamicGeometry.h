#pragma once

#include "engine/render/Mesh.h"

#include <vector>

namespace Engine::Detail {
/// Coloured, textured triangles rebuilt every frame (lines, particles), handed to a mesh in one go.
struct DynamicGeometry {
	std::vector<Vector3> Vertices;
	std::vector<Color> Colors;
	std::vector<Vector2> Uv;
	std::vector<int> Triangles;

	void WriteTo(Mesh& mesh) {
		mesh.Clear();
		mesh.SetVertices(std::move(Vertices));
		mesh.SetColors(std::move(Colors));
		mesh.SetUVs(std::move(Uv));
		mesh.SetTriangles(std::move(Triangles));
	}
};
} // namespace Engine::Detail
