#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

namespace Engine {
std::shared_ptr<Material> Renderer::sharedMaterial() const {
	return m_Materials.empty() ? nullptr : m_Materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
	SetSharedMaterials({std::move(material)});
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
	m_Materials = std::move(materials);
	m_OwnsInstance.assign(m_Materials.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
	if (m_Materials.empty() || m_Materials.front() == nullptr) {
		return nullptr;
	}
	return materials().front();
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
	for (std::size_t i = 0; i < m_Materials.size(); ++i) {
		if (!m_OwnsInstance[i] && m_Materials[i] != nullptr) {
			auto instance = std::make_shared<Material>(*m_Materials[i]);
			instance->SetName(m_Materials[i]->name() + " (Instance)");
			m_Materials[i] = std::move(instance);
			m_OwnsInstance[i] = true;
		}
	}
	return m_Materials;
}

Bounds Renderer::bounds() const {
	return {transform().position(), Vector3::zero};
}

void Renderer::AddMeshDraws(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& objectToWorld,
                            std::vector<DrawRecord>& draws) {
	if (mesh == nullptr) {
		return;
	}
	const std::size_t count = std::min(m_Materials.size(), static_cast<std::size_t>(mesh->subMeshCount()));
	for (std::size_t subMesh = 0; subMesh < count; ++subMesh) {
		const std::shared_ptr<Material>& material = m_Materials[subMesh];
		if (material == nullptr || mesh->GetIndices(static_cast<int>(subMesh)).empty()) {
			continue;
		}
		DrawRecord& draw = draws.emplace_back();
		draw.DrawnMesh = mesh;
		draw.SubMesh = static_cast<int>(subMesh);
		draw.DrawnMaterial = material;
		draw.ObjectToWorld = objectToWorld;
		draw.Queue = material->renderQueue();
		draw.SortingOrder = m_SortingOrder;
		draw.Source = this;
	}
}
} // namespace Engine
