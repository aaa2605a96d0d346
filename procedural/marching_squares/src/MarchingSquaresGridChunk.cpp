/*
 * Builds and owns the mesh of one rectangular part of a plate. Initialize adds the components and
 * places the chunk, and has to run before UpdateMesh can do anything. UpdateMesh then empties the
 * shared buffers, runs TriangulateSquare over the squares, whose shapes come back through the Draw
 * methods, and lets HandOver pass the result to mesh, renderer and collider. Samples are read from
 * the parent grid on each rebuild, so the chunk keeps no copy of the field.
 */
#include "procedural/marching_squares/MarchingSquaresGridChunk.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundations/engine_extensions/TransformExtensions.h"
#include "procedural/marching_squares/MarchingSquaresDepth.h"
#include "procedural/marching_squares/MarchingSquaresGrid.h"

#include <algorithm>

namespace Tarvo::MarchingSquares {
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;

void MarchingSquaresGridChunk::Initialize(const Vector2Int& offset, const Vector2Int& size, const float resolutionStep,
                                          MarchingSquaresGrid& grid) {
	Engine::SceneObject& object = sceneObject();
	m_Filter = object.AddComponent<Engine::MeshFilter>();
	Engine::MeshRenderer& renderer = object.AddComponent<Engine::MeshRenderer>();
	renderer.SetShadowCastingMode(grid.CastShadows());
	m_Renderer = renderer;
	m_DepthComponent = grid.GetComponent<MarchingSquaresDepth>();
	if (grid.AddCollider()) {
		m_MeshCollider = object.AddComponent<Engine::MeshCollider>();
	}
	// Fixed here for the chunk's life: submesh 0 holds the faces, submesh 1 the walls. A depth
	// component that was absent at this point gets no walls later, because UpdateMesh also asks
	// for more than one submesh.
	m_SubMeshCount = m_DepthComponent ? 2 : 1;
	m_Vertices.clear();
	m_Triangles.assign(static_cast<std::size_t>(m_SubMeshCount), {});
	m_UVs.clear();
	m_Mesh = std::make_shared<Engine::Mesh>();
	m_Mesh->SetSubMeshCount(m_SubMeshCount);
	m_Filter.Get()->SetSharedMesh(m_Mesh);
	m_Materials.assign(static_cast<std::size_t>(m_SubMeshCount), nullptr);
	m_Offset = offset;
	m_Size = size;
	m_ResolutionStep = resolutionStep;
	m_ParentGrid = grid;
	const Vector2& worldSize = grid.WorldSize();
	// Puts the pivot at the middle of the chunk's samples, with the plate centred on its own
	// origin. With offset 2, size 3, step 0.125 and a plate 0.5 wide, x is (2 + 1) * 0.125 - 0.25
	// = 0.125.
	transform().SetLocalPosition(
	    {(static_cast<float>(offset.x) + static_cast<float>(size.x - 1) / 2.0f) * resolutionStep - worldSize.x / 2.0f,
	     (static_cast<float>(offset.y) + static_cast<float>(size.y - 1) / 2.0f) * resolutionStep - worldSize.y / 2.0f,
	     0.0f});
	// GetUV goes from chunk to plate space by adding the local position alone, so the chunk must
	// stay unrotated against its parent.
	transform().SetLocalRotation(Engine::Quaternion::identity);
	EngineExtensions::TransformExtensions::SetLayer(transform(), grid.sceneObject().layer());
}

float MarchingSquaresGridChunk::GetVertex(const int x, const int y) const {
	return m_ParentGrid.Get()->GetVertex(m_Offset.x + x, m_Offset.y + y);
}

Vector2 MarchingSquaresGridChunk::GetChunkLocalVertexPosition(const int x, const int y) const {
	return {m_ResolutionStep * (static_cast<float>(x) - static_cast<float>(m_Size.x - 1) / 2.0f),
	        m_ResolutionStep * (static_cast<float>(y) - static_cast<float>(m_Size.y - 1) / 2.0f)};
}

Vector2 MarchingSquaresGridChunk::GetUV(const Vector3& point) const {
	const Vector2& worldSize = m_ParentGrid.Get()->WorldSize();
	const Vector3& local = transform().localPosition();
	return {(point.x + local.x + worldSize.x / 2.0f) / worldSize.x,
	        (point.y + local.y + worldSize.y / 2.0f) / worldSize.y};
}

// Finds by linear interpolation where the field reaches 1 between two corners. Values 0 outside
// and 2 inside give t = 0.5, the middle of the edge; the clamp keeps the point from leaving the
// edge.
Vector3 MarchingSquaresGridChunk::Crossing(const Vector3& outside, const Vector3& inside, const float outsideValue,
                                           const float insideValue) {
	const float t = std::clamp((1.0f - outsideValue) / (insideValue - outsideValue), 0.0f, 1.0f);
	return outside + (inside - outside) * t;
}

void MarchingSquaresGridChunk::UpdateMesh() {
	// After Unload the mesh is gone, and a late update must do nothing.
	if (m_Mesh == nullptr || !m_ParentGrid) {
		return;
	}
	m_Mesh->Clear();
	for (std::vector<int>& triangles : m_Triangles) {
		triangles.clear();
	}
	m_Vertices.clear();
	m_UVs.clear();
	const MarchingSquaresDepth* depth = m_DepthComponent.Get();
	m_HasDepth = depth != nullptr && m_SubMeshCount > 1;
	if (m_HasDepth) {
		// Copied on each rebuild, so a changed depth shows only once the chunk is rebuilt.
		m_DepthVector = depth->DepthVector();
		m_BackFaces = depth->BackFaces();
	}
	// The size counts samples, not squares: 5 samples a side make 4 squares, and a size of 1 makes
	// none.
	for (int j = 0; j < m_Size.y - 1; ++j) {
		for (int i = 0; i < m_Size.x - 1; ++i) {
			TriangulateSquare(i, j);
		}
	}
	HandOver();
}

void MarchingSquaresGridChunk::HandOver() {
	const MarchingSquaresGrid* grid = m_ParentGrid.Get();
	// Vertices go in before the index lists that refer to them.
	m_Mesh->SetVertices(m_Vertices);
	m_Mesh->SetTriangles(m_Triangles[0], 0);
	m_Mesh->SetUVs(m_UVs);
	m_Materials[0] = grid->Material();
	if (const MarchingSquaresDepth* depth = m_DepthComponent.Get(); depth != nullptr && m_Materials.size() > 1) {
		m_Materials[1] = depth->DepthMaterial();
	}
	if (Engine::MeshRenderer* renderer = m_Renderer.Get()) {
		renderer->SetSharedMaterials(m_Materials);
	}
	if (m_HasDepth) {
		m_Mesh->SetSubMeshCount(m_SubMeshCount);
		m_Mesh->SetTriangles(m_Triangles[1], 1);
		// Runs after both index lists are set, so that the walls count towards the normals too.
		m_Mesh->RecalculateNormals();
	}
	// The collider takes the finished mesh, walls included, so a ray meets the sides it sees drawn.
	if (Engine::MeshCollider* collider = m_MeshCollider.Get()) {
		// The collider gets its own copy with the submeshes joined into one list, since it needs
		// no split by material. The indices stay valid because both submeshes index the same
		// vertices.
		Engine::MeshData data;
		data.vertices = m_Vertices;
		for (const std::vector<int>& triangles : m_Triangles) {
			data.triangles.insert(data.triangles.end(), triangles.begin(), triangles.end());
		}
		// A chunk dug away takes no part rather than a shape of nothing.
		collider->SetEnabled(!data.triangles.empty());
		// The move comes last because the emptiness test still reads the triangles.
		collider->SetSharedMesh(std::move(data));
	}
}

// Keeps vertices and UVs equally long, which the mesh relies on; uvs must therefore be empty or
// match points one to one.
void MarchingSquaresGridChunk::AppendPoints(const std::span<const Vector3> points, const std::span<const Vector2> uvs) {
	m_Vertices.insert(m_Vertices.end(), points.begin(), points.end());
	if (uvs.empty()) {
		m_UVs.insert(m_UVs.end(), points.size(), Vector2::zero); // walls carry no texture position
	} else {
		m_UVs.insert(m_UVs.end(), uvs.begin(), uvs.end());
	}
}

// On entry n must be the index the first new vertex will get, and it leaves pointing past the last
// one, so calls can be chained. Shapes share no vertices, which lets a face and a wall meet with
// different UVs and normals.
void MarchingSquaresGridChunk::DrawTriangle(const int subMesh, int& n, const Vector3& a, const Vector3& b,
                                            const Vector3& c, const std::array<Vector2, 3>& uvs) {
	const std::array<Vector3, 3> points{a, b, c};
	AppendPoints(points, uvs);
	m_Triangles[static_cast<std::size_t>(subMesh)].insert(m_Triangles[static_cast<std::size_t>(subMesh)].end(),
	                                                      {n, n + 1, n + 2});
	n += 3;
}

void MarchingSquaresGridChunk::DrawQuad(const int subMesh, int& n, const Points& points,
                                        const std::span<const Vector2> uvs) {
	AppendPoints(points, uvs);
	m_Triangles[static_cast<std::size_t>(subMesh)].insert(m_Triangles[static_cast<std::size_t>(subMesh)].end(),
	                                                      {n, n + 1, n + 2, n, n + 2, n + 3});
	n += 4;
}

void MarchingSquaresGridChunk::DrawTrapezoid(const int subMesh, int& n, const std::array<Vector3, 5>& points,
                                             const std::array<Vector2, 5>& uvs) {
	AppendPoints(points, uvs);
	// Splits the five-cornered outline into (0, 1, 2), (2, 4, 0) and (2, 3, 4), all wound the same
	// way as the outline.
	m_Triangles[static_cast<std::size_t>(subMesh)].insert(m_Triangles[static_cast<std::size_t>(subMesh)].end(),
	                                                      {n, n + 1, n + 2, n + 2, n + 4, n, n + 2, n + 3, n + 4});
	n += 5;
}

void MarchingSquaresGridChunk::Unload() {
	if (Engine::MeshFilter* filter = m_Filter.Get()) {
		filter->SetSharedMesh(nullptr);
	}
	m_Mesh.reset();
}
} // namespace Tarvo::MarchingSquares
