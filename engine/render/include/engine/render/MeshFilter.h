#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {
/// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
	[[nodiscard]] const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
	void SetSharedMesh(std::shared_ptr<Mesh> mesh);
	/// This filter's own copy of the mesh, made on first use (an empty mesh when there was none).
	[[nodiscard]] std::shared_ptr<Mesh> mesh();
	void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

	/// A copy shares the mesh, as a copied object does.
	[[nodiscard]] std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
	std::shared_ptr<Mesh> m_Mesh;
	bool m_OwnsInstance = false;
};
} // namespace Engine
