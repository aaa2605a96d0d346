/*
 * Keeps a model of the last requested skin under a spawn place and replaces it when the current
 * skin changes or a tab asks for a preview. Each update clears the place first, so a null skin
 * leaves it empty. The model of a locked skin is shown with the hidden material in place of its
 * own.
 */
#include "meta_packages/shop/DefaultSkinPreview.h"

#include "meta_packages/template_core/SkinManager.h"

#include "foundations/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Tarvo::Shop {
void DefaultSkinPreview::Start() {
	if (Templates::Core::SkinManager* const skins = Templates::Core::SkinManager::Instance()) {
		m_SkinChanged = skins->OnSkinChanged.Subscribe([this](const int32_t id) {
			const Templates::Core::SkinManager* const live = Templates::Core::SkinManager::Instance();
			UpdateVisual(live != nullptr ? live->GetSkin(id) : nullptr);
		});
	}
}

void DefaultSkinPreview::UpdateVisual(const Templates::Core::BaseSkin* const baseSkin) {
	Engine::Transform* const place = m_PlaceToSpawnSkinPreview.Get();
	if (place == nullptr) {
		Debug::LogErrorCat("[Shop] The preview ", sceneObject().name(), " has no place to show a skin");
		return;
	}
	// Counting up works as long as Destroy leaves the children attached for the moment: an
	// immediate removal would shift the rest down and skip every other child.
	for (int i = 0; i < place->childCount(); ++i) {
		Engine::Object::Destroy(&place->GetChild(i)->sceneObject());
	}
	if (baseSkin == nullptr) {
		return;
	}
	Engine::SceneObject* const model = Engine::Object::Instantiate(baseSkin->PreviewObject(), place);
	if (model == nullptr) {
		Debug::LogErrorCat("[Shop] Skin ", baseSkin->GetID(), " has no preview model \"", baseSkin->PreviewObject(),
		                   "\"");
		return;
	}
	model->transform().SetPositionAndRotation(place->position(), place->rotation());
	if (!baseSkin->IsUnlocked()) {
		HideVisual();
	}
}

void DefaultSkinPreview::HideVisual() {
	const Engine::Transform* const place = m_PlaceToSpawnSkinPreview.Get();
	if (place == nullptr) {
		return;
	}
	for (Engine::Renderer* const renderer : place->GetComponentsInChildren<Engine::Renderer>()) {
		// Fills as many slots as the renderer already has: one with three materials gets the
		// hidden material three times.
		renderer->SetSharedMaterials(std::vector<std::shared_ptr<Engine::Material>>(renderer->sharedMaterials().size(),
		                                                                            m_HiddenPreviewMaterial));
	}
}
} // namespace Tarvo::Shop
