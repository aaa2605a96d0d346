/*
 * Holds vertex channels and sub-mesh index lists, and derives bounds, normals and tangents from
 * them. Vertices have to be set first, since the other channels and the indices are checked
 * against the current vertex count. SetTriangles passes through SetIndices, which does the range
 * checks, and input that fails a check is logged and leaves the stored data alone.
 * RecalculateTangents builds on normals and uvs, so it comes after both.
 */
#include "engine/render/Mesh.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {
template <typename T> void Mesh::SetChannel(std::vector<T>& channel, std::vector<T> values, const char* name) {
	// An empty list is accepted and removes the channel; 3 entries for 4 vertices are refused.
	if (!values.empty() && values.size() != m_Vertices.size()) {
		Log::Write(LogType::Error, std::string("[Mesh] ") + name + " has " + std::to_string(values.size()) +
		                               " entries for " + std::to_string(m_Vertices.size()) + " vertices; ignored");
		return;
	}
	channel = std::move(values);
	MarkChanged();
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
	const bool sameCount = vertices.size() == m_Vertices.size();
	m_Vertices = std::move(vertices);
	if (!sameCount) {
		// Channels of another vertex count no longer describe these vertices.
		m_Normals.clear();
		m_Uv.clear();
		m_Colors.clear();
		m_Tangents.clear();
	}
	MarkChanged();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
	SetChannel(m_Normals, std::move(normals), "normals");
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
	SetChannel(m_Uv, std::move(uv), "uv");
}

void Mesh::SetColors(std::vector<Color> colors) {
	SetChannel(m_Colors, std::move(colors), "colors");
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
	SetChannel(m_Tangents, std::move(tangents), "tangents");
}

void Mesh::SetSubMeshCount(const int count) {
	// Sub-meshes below the new count keep their indices, added ones start empty, and a negative
	// count acts as 0.
	m_SubMeshes.resize(static_cast<std::size_t>(std::max(count, 0)));
	MarkChanged();
}

std::vector<int> Mesh::triangles() const {
	std::vector<int> all;
	for (const SubMesh& subMesh : m_SubMeshes) {
		if (subMesh.Topology == MeshTopology::Triangles) {
			all.insert(all.end(), subMesh.Indices.begin(), subMesh.Indices.end());
		}
	}
	return all;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
	// Makes sure that sub-mesh 0 exists, because SetIndices refuses a sub-mesh out of range. Other
	// sub-meshes are dropped even if the new triangles are then refused.
	SetSubMeshCount(1);
	SetTriangles(std::move(triangles), 0);
}

void Mesh::SetTriangles(std::vector<int> triangles, const int subMesh, const bool calculateBounds) {
	if (triangles.size() % 3 != 0) {
		Log::Write(LogType::Error,
		           "[Mesh] " + std::to_string(triangles.size()) + " triangle indices are not a multiple of 3; ignored");
		return;
	}
	SetIndices(std::move(triangles), MeshTopology::Triangles, subMesh, calculateBounds);
}

void Mesh::SetIndices(std::vector<int> indices, const MeshTopology topology, const int subMesh,
                      const bool calculateBounds) {
	if (subMesh < 0 || subMesh >= subMeshCount()) {
		Log::Write(LogType::Error, "[Mesh] No sub-mesh " + std::to_string(subMesh) + " (the mesh has " +
		                               std::to_string(subMeshCount()) + "); ignored");
		return;
	}
	// The whole list is checked before anything is replaced. With 4 vertices the valid indices are
	// 0 to 3, so a 4 rejects the list.
	const auto outside = std::find_if(indices.begin(), indices.end(),
	                                  [this](const int index) { return index < 0 || index >= vertexCount(); });
	if (outside != indices.end()) {
		Log::Write(LogType::Error, "[Mesh] Index " + std::to_string(*outside) + " is outside the " +
		                               std::to_string(vertexCount()) + " vertices; ignored");
		return;
	}
	m_SubMeshes[static_cast<std::size_t>(subMesh)] = {std::move(indices), topology};
	if (calculateBounds) {
		RecalculateBounds();
	}
	MarkChanged();
}

std::span<const int> Mesh::GetIndices(const int subMesh) const {
	if (subMesh < 0 || subMesh >= subMeshCount()) {
		return {};
	}
	// The span views the sub-mesh's own storage, so replacing its indices or changing the sub-mesh
	// count can leave it dangling.
	return m_SubMeshes[static_cast<std::size_t>(subMesh)].Indices;
}

MeshTopology Mesh::GetTopology(const int subMesh) const {
	if (subMesh < 0 || subMesh >= subMeshCount()) {
		return MeshTopology::Triangles;
	}
	return m_SubMeshes[static_cast<std::size_t>(subMesh)].Topology;
}

void Mesh::RecalculateBounds() {
	if (m_Vertices.empty()) {
		m_Bounds = {};
		return;
	}
	// Starting from a real vertex instead of zero keeps the origin out of the box when the mesh
	// lies away from it.
	Vector3 low = m_Vertices.front();
	Vector3 high = low;
	for (const Vector3& vertex : m_Vertices) {
		low = Vector3::Min(low, vertex);
		high = Vector3::Max(high, vertex);
	}
	m_Bounds.SetMinMax(low, high);
}

void Mesh::RecalculateNormals() {
	// Triangles that share a vertex index add up to a smooth normal. Vertices at the same position
	// with different indices stay apart, which keeps hard edges.
	std::vector<Vector3> sums(m_Vertices.size());
	for (const SubMesh& subMesh : m_SubMeshes) {
		if (subMesh.Topology != MeshTopology::Triangles) {
			continue;
		}
		// Written as i + 2 < size because size() - 2 would wrap around for an empty list.
		for (std::size_t i = 0; i + 2 < subMesh.Indices.size(); i += 3) {
			const int a = subMesh.Indices[i];
			const int b = subMesh.Indices[i + 1];
			const int c = subMesh.Indices[i + 2];
			// Clockwise seen from outside in a left-handed space; the length weights by area.
			const Vector3 face = Vector3::Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
			sums[a] += face;
			sums[b] += face;
			sums[c] += face;
		}
	}
	for (Vector3& sum : sums) {
		sum = sum.normalized();
	}
	m_Normals = std::move(sums);
	MarkChanged();
}

void Mesh::RecalculateTangents() {
	if (m_Normals.size() != m_Vertices.size() || m_Uv.size() != m_Vertices.size()) {
		Log::Write(LogType::Warning, "[Mesh] Tangents need normals and uv0 on every vertex");
		return;
	}
	std::vector<Vector3> along(m_Vertices.size());
	std::vector<Vector3> across(m_Vertices.size());
	for (const SubMesh& subMesh : m_SubMeshes) {
		if (subMesh.Topology != MeshTopology::Triangles) {
			continue;
		}
		for (std::size_t i = 0; i + 2 < subMesh.Indices.size(); i += 3) {
			const int corner[3] = {subMesh.Indices[i], subMesh.Indices[i + 1], subMesh.Indices[i + 2]};
			const Vector3 edge1 = m_Vertices[corner[1]] - m_Vertices[corner[0]];
			const Vector3 edge2 = m_Vertices[corner[2]] - m_Vertices[corner[0]];
			const Vector2 uv1 = m_Uv[corner[1]] - m_Uv[corner[0]];
			const Vector2 uv2 = m_Uv[corner[2]] - m_Uv[corner[0]];
			// Solves edge = uv.x * tangent + uv.y * bitangent for both edges. With uv1 (0, 1) and
			// uv2 (1, 1) the determinant is -1, the tangent is edge2 - edge1 and the bitangent is
			// edge1.
			const float determinant = uv1.x * uv2.y - uv2.x * uv1.y;
			// The triangle covers no area in uv space, so it gives no direction and the division
			// below would fail.
			if (determinant == 0.0f) {
				continue;
			}
			const float scale = 1.0f / determinant;
			const Vector3 tangent = (edge1 * uv2.y - edge2 * uv1.y) * scale;
			const Vector3 bitangent = (edge2 * uv1.x - edge1 * uv2.x) * scale;
			for (const int index : corner) {
				along[index] += tangent;
				across[index] += bitangent;
			}
		}
	}
	m_Tangents.resize(m_Vertices.size());
	for (std::size_t i = 0; i < m_Vertices.size(); ++i) {
		const Vector3& normal = m_Normals[i];
		// Removes the part along the normal, so the tangent lies in the surface even where several
		// triangles were summed.
		const Vector3 tangent = (along[i] - normal * Vector3::Dot(normal, along[i])).normalized();
		// Records which side the bitangent is on. For normal (0, 0, -1) with u along +X and v
		// along +Y, the cross product is (0, -1, 0), its dot with the bitangent is negative, and
		// the sign is -1.
		const float handedness = Vector3::Dot(Vector3::Cross(normal, tangent), across[i]) < 0.0f ? -1.0f : 1.0f;
		m_Tangents[i] = {tangent.x, tangent.y, tangent.z, handedness};
	}
	MarkChanged();
}

void Mesh::Clear() {
	m_Vertices.clear();
	m_Normals.clear();
	m_Uv.clear();
	m_Colors.clear();
	m_Tangents.clear();
	// Leaves one empty sub-mesh, so indices can be set on sub-mesh 0 straight away.
	m_SubMeshes.assign(1, {});
	m_Bounds = {};
	MarkChanged();
}
} // namespace Engine
