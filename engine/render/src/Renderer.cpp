/*
 * Keeps a renderer's material slots and turns a mesh into draw records. Shared materials are
 * handed out as they are, while material() and materials() first swap each filled slot for a
 * private copy. m_OwnsInstance runs parallel to m_Materials and remembers which slots were
 * swapped. When drawing, AddMeshDraws pairs slot i with submesh i and leaves filling the record to
 * AddDraw.
 */
#include "engine/render/Renderer.h"

#include "DefaultMaterials.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace Engine {
std::shared_ptr<Material> Renderer::sharedMaterial() const {
	return m_Materials.empty() ? nullptr : m_Materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
	SetSharedMaterials({std::move(material)});
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
	m_Materials = std::move(materials);
	// New slots count as shared, so the next materials() call copies them even if the caller
	// passes back an earlier instance.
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
		// Each slot is copied once; later calls return the same instance. Null slots stay null and
		// unflagged.
		if (!m_OwnsInstance[i] && m_Materials[i] != nullptr) {
			auto instance = std::make_shared<Material>(*m_Materials[i]);
			instance->SetName(m_Materials[i]->name() + " (Instance)");
			m_Materials[i] = std::move(instance);
			m_OwnsInstance[i] = true;
		}
	}
	return m_Materials;
}

Bounds Renderer::WorldBounds(const Bounds& local, const Matrix4x4& objectToWorld) {
	Bounds world{objectToWorld.MultiplyPoint3x4(local.center), Vector3::zero};
	// The world box of a transformed box: each world axis takes the absolute sum of the rotated extents.
	for (int axis = 0; axis < 3; ++axis) {
		// Extents (1, 1, 0) turned 45 degrees about z give an x extent of 0.707 + 0.707 = 1.414.
		world.extents[axis] = std::abs(objectToWorld(axis, 0)) * local.extents.x +
		                      std::abs(objectToWorld(axis, 1)) * local.extents.y +
		                      std::abs(objectToWorld(axis, 2)) * local.extents.z;
	}
	return world;
}

Bounds Renderer::bounds() const {
	return {transform().position(), Vector3::zero};
}

void Renderer::AddMeshDraws(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& objectToWorld,
                            std::vector<DrawRecord>& draws) {
	if (mesh == nullptr) {
		return;
	}
	// Three submeshes with two materials give at most two draws; spare materials are ignored too.
	const std::size_t count = std::min(m_Materials.size(), static_cast<std::size_t>(mesh->subMeshCount()));
	for (std::size_t subMesh = 0; subMesh < count; ++subMesh) {
		const std::shared_ptr<Material>& material = m_Materials[subMesh];
		if (material == nullptr || mesh->GetIndices(static_cast<int>(subMesh)).empty()) {
			continue;
		}
		AddDraw(mesh, static_cast<int>(subMesh), material, objectToWorld, draws);
	}
}

void Renderer::AddDraw(const std::shared_ptr<const Mesh>& mesh, const int subMesh,
                       std::shared_ptr<const Material> material, const Matrix4x4& objectToWorld,
                       std::vector<DrawRecord>& draws) {
	DrawRecord& draw = draws.emplace_back();
	draw.DrawnMesh = mesh;
	draw.SubMesh = subMesh;
	// Read the queue before the next line moves material away and leaves it null.
	draw.Queue = material->renderQueue();
	draw.DrawnMaterial = std::move(material);
	draw.ObjectToWorld = objectToWorld;
	draw.SortingOrder = m_SortingOrder;
	draw.Source = this;
}

std::shared_ptr<Material> Renderer::MaterialOrDefault(const std::string_view shaderName) const {
	const std::shared_ptr<Material> material = sharedMaterial();
	return material != nullptr ? material : Detail::DefaultMaterial(shaderName);
}
} // namespace Engine
