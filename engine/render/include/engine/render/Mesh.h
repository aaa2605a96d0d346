#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderAsset.h"

#include <span>
#include <vector>

namespace Engine {
enum class MeshTopology { Triangles = 0, Lines = 3, LineStrip = 4, Points = 5 };

/// Geometry built at run time: vertex channels (positions, normals, uv0, colours, tangents) and one index list per
/// sub-mesh, each drawn with its own material. Front faces wind clockwise seen from outside.
class Mesh final : public RenderAsset {
public:
	Mesh() = default;
	Mesh(const Mesh& other) = default;

	[[nodiscard]] int vertexCount() const { return static_cast<int>(m_Vertices.size()); }
	[[nodiscard]] const std::vector<Vector3>& vertices() const { return m_Vertices; }
	void SetVertices(std::vector<Vector3> vertices);
	/// The optional channels: empty, or one entry a vertex (others are ignored, with an error, at set time).
	[[nodiscard]] const std::vector<Vector3>& normals() const { return m_Normals; }
	void SetNormals(std::vector<Vector3> normals);
	[[nodiscard]] const std::vector<Vector2>& uv() const { return m_Uv; }
	void SetUVs(std::vector<Vector2> uv);
	[[nodiscard]] const std::vector<Color>& colors() const { return m_Colors; }
	void SetColors(std::vector<Color> colors);
	[[nodiscard]] const std::vector<Vector4>& tangents() const { return m_Tangents; }
	void SetTangents(std::vector<Vector4> tangents);

	[[nodiscard]] int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
	/// Grows with empty sub-meshes or drops the last ones.
	void SetSubMeshCount(int count);
	/// All sub-meshes' triangles, in sub-mesh order.
	[[nodiscard]] std::vector<int> triangles() const;
	/// The whole mesh as one sub-mesh.
	void SetTriangles(std::vector<int> triangles);
	/// Refused, with an error, when the count is not a multiple of 3, an index is outside the vertices or the
	/// sub-mesh does not exist. Bounds are recomputed unless asked not to.
	void SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds = true);
	void SetIndices(std::vector<int> indices, MeshTopology topology, int subMesh, bool calculateBounds = true);
	/// The sub-mesh's indices; empty for an unknown sub-mesh.
	[[nodiscard]] std::span<const int> GetIndices(int subMesh) const;
	[[nodiscard]] MeshTopology GetTopology(int subMesh) const;

	[[nodiscard]] const Bounds& bounds() const { return m_Bounds; }
	void SetBounds(const Bounds& bounds) { m_Bounds = bounds; }
	void RecalculateBounds();
	/// Smooth normals: each vertex gets the area-weighted average of its triangles' normals.
	void RecalculateNormals();
	/// Tangents from positions, normals and uv0 (w = handedness); needs normals and uv0, else a warning.
	void RecalculateTangents();
	/// Drops every vertex and index.
	void Clear();

private:
	struct SubMesh {
		std::vector<int> Indices;
		MeshTopology Topology = MeshTopology::Triangles;
	};
	template <typename T> void SetChannel(std::vector<T>& channel, std::vector<T> values, const char* name);

	std::vector<Vector3> m_Vertices;
	std::vector<Vector3> m_Normals;
	std::vector<Vector2> m_Uv;
	std::vector<Color> m_Colors;
	std::vector<Vector4> m_Tangents;
	std::vector<SubMesh> m_SubMeshes = std::vector<SubMesh>(1);
	Bounds m_Bounds;
};
} // namespace Engine
