/*
 * Keeps the extra parts that are attached to a skin and swaps their materials as a group.
 * AddObject instantiates a template under an attachment point and records its MaterialSkinPart;
 * ClearObjects and the material setters then work from that record. Handles are held, so a part
 * destroyed elsewhere is skipped.
 */
#include "game/brenk/Skin.h"

#include "game/brenk/Library.h"

#include "engine/core/SceneObject.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
// Only the base is copied. The part list is left out, so two skins never both destroy the same
// instances.
Skin::Skin(const Skin& other) : Engine::Behaviour(other) {}

void Skin::ClearObjects() {
	for (const Engine::Handle<MaterialSkinPart>& part : m_InstantiatedSkinParts) {
		if (MaterialSkinPart* const alive = part.Get()) {
			Engine::Object::Destroy(&alive->sceneObject());
		}
	}
	m_InstantiatedSkinParts.clear();
}

void Skin::AddObject(const std::string_view skinPart, Engine::Transform* const root) {
	if (skinPart.empty()) {
		return;
	}
	if (root == nullptr) {
		Debug::LogWarningCat("[Skin] ", name(), " has no attachment point for ", skinPart, "; the part is left out");
		return;
	}
	Engine::SceneObject* const instance = Engine::Object::Instantiate(skinPart, root);
	if (instance == nullptr) {
		return;
	}
	instance->transform().SetLocalPosition(Engine::Vector3::zero);
	instance->transform().SetLocalRotation(Engine::Quaternion::identity);
	// An instance without this component could not be recorded, and ClearObjects would never find
	// it, so it is destroyed at once.
	MaterialSkinPart* const part = instance->GetComponent<MaterialSkinPart>();
	if (part == nullptr) {
		Debug::LogWarningCat("[Skin] The template ", skinPart, " has no MaterialSkinPart; the part is left out");
		Engine::Object::Destroy(instance);
		return;
	}
	m_InstantiatedSkinParts.emplace_back(part);
}

void Skin::ResetAnotherSkinPartMaterial() {
	const Library* const library = Library::Instance();
	if (library == nullptr) {
		Debug::LogWarning("[Skin] There is no Library; the parts keep their materials");
		return;
	}
	// Resetting means one shared GeneralMaterial for the parts, not the materials their templates
	// came with.
	SetSkinPartAllMaterials(m_InstantiatedSkinParts, library->GeneralMaterial);
}

void Skin::SetAnotherSkinPartMaterial(const std::shared_ptr<Engine::Material>& material) {
	SetSkinPartAllMaterials(m_InstantiatedSkinParts, material);
}

void Skin::SetSkinPartAllMaterials(const std::vector<Engine::Handle<MaterialSkinPart>>& skinPart,
                                   const std::shared_ptr<Engine::Material>& material) {
	for (const Engine::Handle<MaterialSkinPart>& part : skinPart) {
		if (MaterialSkinPart* const alive = part.Get()) {
			alive->SetAllMaterial(material);
		}
	}
}
} // namespace Mirrowick::Brenk
