/*
 * Swaps every material slot of the object's renderer to one material and can put the original set
 * back.
 */
#include "toolkit/widgets/RendererLinker.h"

#include "engine/core/SceneObject.h"

namespace Tarvo::Widgets {
void RendererLinker::GetReferences() {
	if (m_HasReferences) {
		return;
	}
	// Set even when no renderer is found, so the lookup runs once and the defaults are not
	// overwritten by swapped materials.
	m_HasReferences = true;
	Engine::Renderer* renderer = GetComponent<Engine::Renderer>();
	m_Renderer = renderer;
	if (renderer != nullptr) {
		m_DefaultMaterials = renderer->sharedMaterials();
	}
}

void RendererLinker::SwitchMaterial(const std::shared_ptr<Engine::Material>& material) {
	GetReferences();
	if (Engine::Renderer* renderer = m_Renderer.Get()) {
		// The list keeps its length: three slots receive the same material three times.
		renderer->SetSharedMaterials(
		    std::vector<std::shared_ptr<Engine::Material>>(renderer->sharedMaterials().size(), material));
	}
}

void RendererLinker::ResetMaterial() {
	GetReferences();
	if (Engine::Renderer* renderer = m_Renderer.Get()) {
		renderer->SetSharedMaterials(m_DefaultMaterials);
	}
}
} // namespace Tarvo::Widgets
