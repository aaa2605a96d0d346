#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Mirrowick::Brenk {
/// The root component of an accessory part template: the renderers the part's material is painted on.
class MaterialSkinPart : public Engine::Behaviour {
public:
	/// Declared for authored content; nothing reads it.
	struct MaterialChanger {
		Engine::Handle<Engine::Renderer> m_Renderer;
		int m_MaterialID = 0;
	};

	/// No authored fields: a part paints every renderer of its tree unless code set m_AllSkinPart.
	static void FromJson(const Engine::Json& json, MaterialSkinPart& part);

	/// Every entry of every renderer's shared materials becomes material (shared, not copied); destroyed renderers
	/// are skipped. With no renderer named, the part first takes every renderer of its tree, inactive ones included
	/// (read then, since an authored tree gets its children after its components).
	void SetAllMaterial(const std::shared_ptr<Engine::Material>& material);

	/// Every entry of the renderer's shared materials becomes material; the array keeps its length.
	static void ReplaceAllSharedMaterials(Engine::Renderer& renderer,
	                                      const std::shared_ptr<Engine::Material>& material);

	std::vector<Engine::Handle<Engine::Renderer>> m_AllSkinPart;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }
	void RemapReferences(const Engine::CloneMap& map) override;
};
} // namespace Mirrowick::Brenk
