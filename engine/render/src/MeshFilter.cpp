/*
 * Holds a mesh that may be shared, and swaps in a private copy when mesh() first asks for one.
 */
#include "engine/render/MeshFilter.h"

namespace Engine {
void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
	m_Mesh = std::move(mesh);
	m_OwnsInstance = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
	if (!m_OwnsInstance) {
		m_Mesh = m_Mesh != nullptr ? std::make_shared<Mesh>(*m_Mesh) : std::make_shared<Mesh>();
		m_OwnsInstance = true;
	}
	return m_Mesh;
}
} // namespace Engine
