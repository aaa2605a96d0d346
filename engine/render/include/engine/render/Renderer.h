#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Material.h"
#include "engine/render/ShadowCastingMode.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;

/// Something drawn with materials. Shared materials are used as set; material() gives this renderer its own
/// instance first (a copy of the shared one) so that changing it touches no other renderer.
class Renderer : public Behaviour {
public:
	[[nodiscard]] std::shared_ptr<Material> sharedMaterial() const;
	void SetSharedMaterial(std::shared_ptr<Material> material);
	[[nodiscard]] const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_Materials; }
	void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
	/// This renderer's own copy of the first material, made on first use; null when there is no material.
	[[nodiscard]] std::shared_ptr<Material> material();
	void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
	/// Own copies of every material.
	[[nodiscard]] std::vector<std::shared_ptr<Material>> materials();
	/// Within a render queue, lower orders draw first (sprites and UI).
	[[nodiscard]] int sortingOrder() const { return m_SortingOrder; }
	void SetSortingOrder(const int order) { m_SortingOrder = order; }
	/// Stored as set (Off by default), also where nothing casts shadows.
	[[nodiscard]] ShadowCastingMode shadowCastingMode() const { return m_ShadowCastingMode; }
	void SetShadowCastingMode(const ShadowCastingMode mode) { m_ShadowCastingMode = mode; }
	/// The world-space box around what is drawn.
	[[nodiscard]] virtual Bounds bounds() const;

	/// Adds what this renderer draws for camera to draws; called by the scene renderer.
	virtual void CollectDraws(const Camera& camera, std::vector<DrawRecord>& draws) = 0;

protected:
	Renderer() = default;
	/// Adds one record per sub-mesh of mesh (up to the materials' count), placed by objectToWorld.
	void AddMeshDraws(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& objectToWorld,
	                  std::vector<DrawRecord>& draws);
	/// Adds one record of the sub-mesh with material.
	void AddDraw(const std::shared_ptr<const Mesh>& mesh, int subMesh, std::shared_ptr<const Material> material,
	             const Matrix4x4& objectToWorld, std::vector<DrawRecord>& draws);
	/// The world box around local placed by objectToWorld.
	[[nodiscard]] static Bounds WorldBounds(const Bounds& local, const Matrix4x4& objectToWorld);
	/// The first material, or the shared default material of the built-in shader when there is none.
	[[nodiscard]] std::shared_ptr<Material> MaterialOrDefault(std::string_view shaderName) const;

private:
	std::vector<std::shared_ptr<Material>> m_Materials;
	std::vector<bool> m_OwnsInstance;
	int m_SortingOrder = 0;
	ShadowCastingMode m_ShadowCastingMode = ShadowCastingMode::Off;
};
} // namespace Engine
