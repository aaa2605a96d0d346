/*
 * Shows a wagon skin in the shop with the library's dark material on both the wagon's renderer and
 * its extra parts.
 */
#include "game/brenk/ShopWagonSkin.h"

#include "game/brenk/Library.h"

namespace Mirrowick::Brenk {
void ShopWagonSkin::InitializeWagonSkinWithDarkMaterial(const WagonSkinDataAsset* const skin) {
	InitializeWagonSkin(skin);
	ResetAnotherSkinPartMaterial();
	const Library* const library = Library::Instance();
	if (library == nullptr) {
		return;
	}
	// Dark comes last because the reset above puts GeneralMaterial on the parts and would undo it.
	InitializeMaterial(library->DarkMaterial);
	SetAnotherSkinPartMaterial(library->DarkMaterial);
}

void ShopWagonSkin::InitializeMaterial(const std::shared_ptr<Engine::Material>& material) {
	ResolveReferences();
	if (Engine::MeshRenderer* const renderer = m_MeshRenderer.Get()) {
		MaterialSkinPart::ReplaceAllSharedMaterials(*renderer, material);
	}
}
} // namespace Mirrowick::Brenk
