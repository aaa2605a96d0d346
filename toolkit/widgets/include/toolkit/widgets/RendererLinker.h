#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Tarvo::Widgets {
/// Remembers the shared materials its object's renderer had when first asked, to swap them all for one and back.
class RendererLinker : public Engine::Behaviour {
public:
	/// On first call only: takes the renderer of its object and its shared materials.
	void GetReferences();
	/// Every material slot becomes material.
	void SwitchMaterial(const std::shared_ptr<Engine::Material>& material);
	/// The remembered materials come back.
	void ResetMaterial();

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

private:
	Engine::Handle<Engine::Renderer> m_Renderer;
	std::vector<std::shared_ptr<Engine::Material>> m_DefaultMaterials;
	bool m_HasReferences = false;
};
} // namespace Tarvo::Widgets
