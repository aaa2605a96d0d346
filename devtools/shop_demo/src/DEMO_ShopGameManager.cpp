/*
 * Gives a new player a first skin: when the record has no unlocked skins, the first locked shop
 * skin is unlocked and made current. A record that already lists a skin is left untouched.
 */
#include "devtools/shop_demo/DEMO_ShopGameManager.h"

#include "meta_packages/template_core/BaseData.h"
#include "meta_packages/template_core/SkinManager.h"

#include "foundations/core/Debug.h"

namespace Tarvo::Shop::Demo {
void DEMO_ShopGameManager::Awake() {
	BaseGameManager::Awake();
	Templates::Core::BaseData* const record = Templates::Core::BaseData::Instance();
	if (record == nullptr || !record->UnlockedSkins.empty()) {
		return;
	}
	const Templates::Core::SkinManager* const skins = Templates::Core::SkinManager::Instance();
	const std::vector<const Templates::Core::BaseSkin*> locked =
	    skins != nullptr ? skins->GetLockedSkins(Templates::Core::SkinUnlockMethod::Shop)
	                     : std::vector<const Templates::Core::BaseSkin*>{};
	if (locked.empty()) {
		Debug::LogError("[ShopDemo] No shop skin to unlock on the first run");
		return;
	}
	// The list was taken before the unlock, so its front is still the same skin when its ID is
	// stored.
	locked.front()->Unlock();
	record->CurrentSkinId = locked.front()->GetID();
}
} // namespace Tarvo::Shop::Demo
