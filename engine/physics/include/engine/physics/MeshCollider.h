#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/MeshData.h"

namespace Engine {
/// A collider shaped by a triangle mesh in local coordinates. A convex one wraps the vertices in their hull and may
/// move with a dynamic body; a concave one is exact but only for static colliders and kinematic bodies.
/// A mesh with no whole triangle takes no part (logged once per mesh set).
class MeshCollider final : public Collider {
public:
	MeshCollider() = default;

	[[nodiscard]] const MeshData& sharedMesh() const { return m_Mesh; }
	/// Copies the mesh; indices past the vertex list are dropped with a warning when the shape is built.
	void SetSharedMesh(MeshData mesh);
	[[nodiscard]] bool convex() const { return m_Convex; }
	void SetConvex(bool convex);

	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	MeshData m_Mesh;
	bool m_Convex = false;
};
} // namespace Engine
