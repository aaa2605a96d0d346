#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Tarvo::MarchingSquares {
class MarchingSquaresDepth;
class MarchingSquaresGrid;

/// One chunk of a plate, on its own child object "Chunk": sub-mesh 0 holds the faces (front and back), sub-mesh 1
/// the walls when the plate has depth.
class MarchingSquaresGridChunk : public Engine::Behaviour {
public:
	/// Adds the mesh holder, renderer and (when the grid asks) collider, places the object, gives it the layer.
	void Initialize(const Engine::Vector2Int& offset, const Engine::Vector2Int& size, float resolutionStep,
	                MarchingSquaresGrid& grid);
	/// Rebuilds the chunk's mesh from the grid's samples.
	void UpdateMesh();
	/// Destroys the chunk's mesh.
	void Unload();

	[[nodiscard]] const Engine::Vector2Int& Offset() const { return m_Offset; }
	[[nodiscard]] const Engine::Vector2Int& Size() const { return m_Size; }
	[[nodiscard]] const std::shared_ptr<Engine::Mesh>& Mesh() const { return m_Mesh; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return nullptr; }

private:
	using Points = std::array<Engine::Vector3, 4>;

	[[nodiscard]] float GetVertex(int x, int y) const;
	[[nodiscard]] Engine::Vector2 GetChunkLocalVertexPosition(int x, int y) const;
	[[nodiscard]] Engine::Vector2 GetUV(const Engine::Vector3& point) const;
	[[nodiscard]] static Engine::Vector3 Crossing(const Engine::Vector3& outside, const Engine::Vector3& inside,
	                                              float outsideValue, float insideValue);
	void TriangulateSquare(int i, int j);
	void AddTriangle(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c, float fa, float fb,
	                 float fc);
	void AddQuad(const Points& p, const std::array<float, 4>& f);
	void AddTrapezoid(const Points& p, const std::array<float, 4>& f);
	void DrawTriangle(int subMesh, int& n, const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
	                  const std::array<Engine::Vector2, 3>& uvs);
	/// Without UVs (walls) every point gets (0, 0).
	void DrawQuad(int subMesh, int& n, const Points& points, std::span<const Engine::Vector2> uvs = {});
	void DrawTrapezoid(int subMesh, int& n, const std::array<Engine::Vector3, 5>& points,
	                   const std::array<Engine::Vector2, 5>& uvs);
	void AppendPoints(std::span<const Engine::Vector3> points, std::span<const Engine::Vector2> uvs);
	void HandOver();

	Engine::Handle<Engine::MeshFilter> m_Filter;
	Engine::Handle<Engine::MeshRenderer> m_Renderer;
	Engine::Handle<Engine::MeshCollider> m_MeshCollider;
	Engine::Vector2Int m_Offset;
	Engine::Vector2Int m_Size;
	float m_ResolutionStep = 0.0f;
	Engine::Handle<MarchingSquaresGrid> m_ParentGrid;
	std::shared_ptr<Engine::Mesh> m_Mesh;
	int m_SubMeshCount = 1;
	std::vector<Engine::Vector3> m_Vertices;
	std::vector<std::vector<int>> m_Triangles;
	std::vector<Engine::Vector2> m_UVs;
	std::vector<std::shared_ptr<Engine::Material>> m_Materials;
	Engine::Handle<MarchingSquaresDepth> m_DepthComponent;
	Engine::Vector3 m_DepthVector;
	bool m_HasDepth = false;
	bool m_BackFaces = false;
};
} // namespace Tarvo::MarchingSquares
