#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <vector>

namespace Tarvo::MarchingCubes {
class MarchingCubesGrid;

/// One chunk of a cube grid, on its own child object "Chunk": it meshes its share of the lattice (the layer it
/// shares with a neighbour included) and owns that mesh.
class MarchingCubesGridChunk : public Engine::Behaviour {
public:
	/// Adds the mesh holder, renderer and collider, places the object and gives it the parent's layer.
	void Initialize(const Engine::Vector3Int& offset, const Engine::Vector3Int& size, float resolutionStep,
	                int borderCase, MarchingCubesGrid& grid);
	/// Triangulates the chunk's cubes, then hands the mesh to the renderer and the collider.
	void UpdateMesh();
	/// Destroys the chunk's mesh.
	void Unload();

	/// The marching-cubes pass alone: fills Vertices and Triangles (unshared vertices, in the chunk's frame).
	void Triangulate();
	/// Gives the triangulated lists to the mesh, recomputes its normals, sets material and shadow mode.
	void HandOverMesh();
	/// Gives the mesh to the collider.
	void HandOverCollider();

	[[nodiscard]] const Engine::Vector3Int& Offset() const { return m_Offset; }
	[[nodiscard]] const Engine::Vector3Int& Size() const { return m_Size; }
	[[nodiscard]] int BorderCase() const { return m_BorderCase; }
	[[nodiscard]] const std::shared_ptr<Engine::Mesh>& Mesh() const { return m_Mesh; }
	[[nodiscard]] const std::vector<Engine::Vector3>& Vertices() const { return m_Vertices; }
	[[nodiscard]] const std::vector<int>& Triangles() const { return m_Triangles; }

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return nullptr; }

private:
	[[nodiscard]] float GetVertex(int x, int y, int z) const;
	[[nodiscard]] Engine::Vector3 GetWorldVertex(int x, int y, int z) const;
	[[nodiscard]] static Engine::Vector3 InterpolateVertex(const Engine::Vector3& p1, const Engine::Vector3& p2,
	                                                       float v1, float v2);
	void DrawTriangle(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c);

	Engine::Handle<Engine::MeshFilter> m_Filter;
	Engine::Handle<Engine::MeshRenderer> m_Renderer;
	Engine::Handle<Engine::MeshCollider> m_MeshCollider;
	Engine::Vector3Int m_Offset;
	Engine::Vector3Int m_Size;
	float m_ResolutionStep = 0.0f;
	Engine::Handle<MarchingCubesGrid> m_ParentGrid;
	std::shared_ptr<Engine::Mesh> m_Mesh;
	std::vector<Engine::Vector3> m_Vertices;
	std::vector<int> m_Triangles;
	std::vector<std::shared_ptr<Engine::Material>> m_Materials = std::vector<std::shared_ptr<Engine::Material>>(1);
	int m_BorderCase = 0;
};
} // namespace Tarvo::MarchingCubes
