/*
 * Applies a passenger skin first and then covers both the character and its extra part with the
 * library's dark material, if there is a library.
 */
#include "game/brenk/ShopPassengerSkin.h"

#include "game/brenk/Library.h"

namespace Mirrowick::Brenk {
void ShopPassengerSkin::InitializePassengerSkinWithDarkMaterial(const PassengerSkinDataAsset* const skin) {
	InitializePassengerSkin(skin);
	ResetAnotherSkinPartMaterial();
	const Library* const library = Library::Instance();
	if (library == nullptr) {
		return;
	}
	SetSkinMaterial(m_CharacterRenderers, library->DarkMaterial);
	SetAnotherSkinPartMaterial(library->DarkMaterial);
}
} // namespace Mirrowick::Brenk
