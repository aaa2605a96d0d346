/*
 * Covers a whole object in one material by replacing the shared materials of its renderers.
 * SetAllMaterial gathers the renderers itself if none are listed and reuses the list once it is
 * filled, so a renderer added later is not covered.
 */
#include "game/brenk/MaterialSkinPart.h"

#include "engine/core/CloneMap.h"

namespace Mirrowick::Brenk {
void MaterialSkinPart::FromJson(const Engine::Json& /*json*/, MaterialSkinPart& /*part*/) {}

void MaterialSkinPart::SetAllMaterial(const std::shared_ptr<Engine::Material>& material) {
	if (m_AllSkinPart.empty()) {
		for (Engine::Renderer* const renderer : GetComponentsInChildren<Engine::Renderer>(true)) {
			m_AllSkinPart.emplace_back(renderer);
		}
	}
	for (const Engine::Handle<Engine::Renderer>& handle : m_AllSkinPart) {
		if (Engine::Renderer* const renderer = handle.Get()) {
			ReplaceAllSharedMaterials(*renderer, material);
		}
	}
}

void MaterialSkinPart::ReplaceAllSharedMaterials(Engine::Renderer& renderer,
                                                 const std::shared_ptr<Engine::Material>& material) {
	// The list is taken, overwritten and set again to keep its length: a renderer with three
	// material slots gets the same material three times.
	std::vector<std::shared_ptr<Engine::Material>> materials = renderer.sharedMaterials();
	for (std::shared_ptr<Engine::Material>& entry : materials) {
		entry = material;
	}
	renderer.SetSharedMaterials(std::move(materials));
}

void MaterialSkinPart::RemapReferences(const Engine::CloneMap& map) {
	for (Engine::Handle<Engine::Renderer>& renderer : m_AllSkinPart) {
		map.Remap(renderer);
	}
}
} // namespace Mirrowick::Brenk
