/*
 * Turns one block of a grid's sampled field into a triangle mesh by marching cubes and hands it to
 * the renderer and the collider. The grid holds the samples; a chunk keeps its offset, size and
 * border flags and reads values through its parent handle. Initialize has to run first, since it
 * creates the components and the mesh. UpdateMesh then refills the vertex and triangle lists and
 * passes them to both consumers, and Unload lets go of the mesh.
 */
#include "procedural/marching_cubes/MarchingCubesGridChunk.h"

#include "MarchingCubesTables.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundations/engine_extensions/TransformExtensions.h"
#include "procedural/lattice/LatticeLayout.h"
#include "procedural/marching_cubes/MarchingCubesGrid.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Tarvo::MarchingCubes {
using Engine::Vector3;
using Engine::Vector3Int;

void MarchingCubesGridChunk::Initialize(const Vector3Int& offset, const Vector3Int& size, const float resolutionStep,
                                        const int borderCase, MarchingCubesGrid& grid) {
	Engine::SceneObject& object = sceneObject();
	m_Filter = object.AddComponent<Engine::MeshFilter>();
	m_Renderer = object.AddComponent<Engine::MeshRenderer>();
	m_MeshCollider = object.AddComponent<Engine::MeshCollider>();
	m_Vertices.clear();
	m_Triangles.clear();
	m_Mesh = std::make_shared<Engine::Mesh>();
	m_Filter.Get()->SetSharedMesh(m_Mesh);
	m_Offset = offset;
	m_Size = size;
	m_ResolutionStep = resolutionStep;
	m_BorderCase = borderCase;
	m_ParentGrid = grid;
	// size counts samples, not cells, so the chunk's centre lies (size - 1) / 2 steps past its
	// offset: offset 5 and size 6 give 7.5 steps, or 0.75 at a step of 0.1.
	transform().SetLocalPosition(Vector3{(static_cast<float>(size.x - 1) * 0.5f + static_cast<float>(offset.x)),
	                                     (static_cast<float>(size.y - 1) * 0.5f + static_cast<float>(offset.y)),
	                                     (static_cast<float>(size.z - 1) * 0.5f + static_cast<float>(offset.z))} *
	                             resolutionStep);
	EngineExtensions::TransformExtensions::SetLayer(transform(), grid.sceneObject().layer());
}

// Indices count from the chunk's offset and may run one past the lattice on flagged borders, where
// the grid answers with its outside value.
float MarchingCubesGridChunk::GetVertex(const int x, const int y, const int z) const {
	return m_ParentGrid.Get()->GetVertex(m_Offset.x + x, m_Offset.y + y, m_Offset.z + z);
}

// The result is relative to the grid's centre: half the world size is taken off, but the grid's
// own transform is not applied. Triangulate subtracts the chunk's local position to get mesh
// coordinates.
Vector3 MarchingCubesGridChunk::GetWorldVertex(const int x, const int y, const int z) const {
	const Vector3& worldSize = m_ParentGrid.Get()->WorldSize();
	return {m_ResolutionStep * static_cast<float>(m_Offset.x + x) - worldSize.x / 2.0f,
	        m_ResolutionStep * static_cast<float>(m_Offset.y + y) - worldSize.y / 2.0f,
	        m_ResolutionStep * static_cast<float>(m_Offset.z + z) - worldSize.z / 2.0f};
}

// Finds where the field passes 1 between two corners: values 0 and 2 give t = 0.5. The values must
// differ, which holds for the cut edges Triangulate passes. Against an outside value of the lowest
// float, t comes to about 0 or 1, so the point lands on the outer sample.
Vector3 MarchingCubesGridChunk::InterpolateVertex(const Vector3& p1, const Vector3& p2, const float v1,
                                                  const float v2) {
	const float t = std::clamp((1.0f - v1) / (v2 - v1), 0.0f, 1.0f);
	return p1 + (p2 - p1) * t;
}

void MarchingCubesGridChunk::DrawTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
	const int n = static_cast<int>(m_Vertices.size());
	m_Vertices.push_back(a);
	m_Vertices.push_back(b);
	m_Vertices.push_back(c);
	m_Triangles.push_back(n);
	m_Triangles.push_back(n + 1);
	m_Triangles.push_back(n + 2);
}

// Triangulate has to come first: both hand-overs read the lists it fills.
void MarchingCubesGridChunk::UpdateMesh() {
	Triangulate();
	HandOverMesh();
	HandOverCollider();
}

void MarchingCubesGridChunk::Triangulate() {
	const MarchingCubesTables& tables = MarchingCubesTables::Get();
	m_Vertices.clear();
	m_Triangles.clear();
	if (!m_ParentGrid) {
		return;
	}
	// Flagged borders get one more layer of cubes reaching past the lattice, where every corner reads the outside
	// value: that closes the surface on the grid's faces.
	const auto from = [&](const int lowerFlag) { return (m_BorderCase & lowerFlag) ? -1 : 0; };
	// A side of 6 samples holds 5 cubes, 0 to 4; a lower flag adds cube -1 and an upper flag adds
	// cube 5.
	const auto to = [&](const int size, const int upperFlag) { return (m_BorderCase & upperFlag) ? size : size - 1; };
	using Border = MarchingCubesGrid::BorderCase;
	const int x0 = from(Border::MX), x1 = to(m_Size.x, Border::X);
	const int y0 = from(Border::MY), y1 = to(m_Size.y, Border::Y);
	const int z0 = from(Border::MZ), z1 = to(m_Size.z, Border::Z);
	const Vector3 local = transform().localPosition();
	std::array<float, 8> values{};
	std::array<Vector3, 8> corners{};
	// Reused from cube to cube: entries for uncut edges keep old points, so a table row may name
	// just the edges set in EDGE_MAP.
	std::array<Vector3, 12> edgePoints{};
	for (int z = z0; z < z1; ++z) {
		for (int y = y0; y < y1; ++y) {
			for (int x = x0; x < x1; ++x) {
				int index = 0;
				for (int k = 0; k < 8; ++k) {
					const Vector3Int& d = MarchingCubesTables::CORNERS[static_cast<std::size_t>(k)];
					values[static_cast<std::size_t>(k)] = GetVertex(x + d.x, y + d.y, z + d.z);
					index |= Lattice::LatticeLayout::InsideTest(values[static_cast<std::size_t>(k)]) << k;
				}
				// 0 means no edge is cut, with the corners all inside or all outside, so the
				// positions below need not be computed.
				const int edges = tables.EDGE_MAP[static_cast<std::size_t>(index)];
				if (edges == 0) {
					continue;
				}
				for (int k = 0; k < 8; ++k) {
					const Vector3Int& d = MarchingCubesTables::CORNERS[static_cast<std::size_t>(k)];
					corners[static_cast<std::size_t>(k)] = GetWorldVertex(x + d.x, y + d.y, z + d.z) - local;
				}
				for (int e = 0; e < 12; ++e) {
					if ((edges & (1 << e)) != 0) {
						const std::array<int, 2>& pair = MarchingCubesTables::EDGES[static_cast<std::size_t>(e)];
						const auto a = static_cast<std::size_t>(pair[0]);
						const auto b = static_cast<std::size_t>(pair[1]);
						edgePoints[static_cast<std::size_t>(e)] =
						    InterpolateVertex(corners[a], corners[b], values[a], values[b]);
					}
				}
				const std::span<const int> row = tables.TRIANGULATION_MAP[static_cast<std::size_t>(index)];
				for (std::size_t t = 0; t + 2 < row.size(); t += 3) {
					// The first two entries swap: the table winds the other way round from this mesh's front faces.
					DrawTriangle(edgePoints[static_cast<std::size_t>(row[t + 1])],
					             edgePoints[static_cast<std::size_t>(row[t])],
					             edgePoints[static_cast<std::size_t>(row[t + 2])]);
				}
			}
		}
	}
}

void MarchingCubesGridChunk::HandOverMesh() {
	const MarchingCubesGrid* grid = m_ParentGrid.Get();
	if (m_Mesh == nullptr || grid == nullptr) {
		return;
	}
	m_Mesh->Clear();
	m_Mesh->SetVertices(m_Vertices);
	m_Mesh->SetTriangles(m_Triangles, 0);
	// No vertex is shared, so these come out as face normals.
	m_Mesh->RecalculateNormals();
	m_Materials[0] = grid->Material();
	if (Engine::MeshRenderer* renderer = m_Renderer.Get()) {
		renderer->SetSharedMaterials(m_Materials);
		renderer->SetShadowCastingMode(grid->Shadows());
	}
}

void MarchingCubesGridChunk::HandOverCollider() {
	Engine::MeshCollider* collider = m_MeshCollider.Get();
	if (collider == nullptr) {
		return;
	}
	Engine::MeshData data;
	data.vertices = m_Vertices;
	data.triangles.assign(m_Triangles.begin(), m_Triangles.end());
	// A chunk with no surface (inside a full block, or dug away) takes no part rather than a shape of nothing.
	collider->SetEnabled(!data.triangles.empty());
	// The enabled test reads data.triangles, so the move has to come after it.
	collider->SetSharedMesh(std::move(data));
}

// Afterwards HandOverMesh returns early, because m_Mesh is null.
void MarchingCubesGridChunk::Unload() {
	if (Engine::MeshFilter* filter = m_Filter.Get()) {
		filter->SetSharedMesh(nullptr);
	}
	m_Mesh.reset();
}
} // namespace Tarvo::MarchingCubes
