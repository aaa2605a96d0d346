/*
 * Dresses a passenger in the level. The start character wears the equipped skin, as do all
 * passengers while the library forces it; the others draw at random from the unlocked skins. The
 * choice is made at start and again on every skin update, so a passenger with a random skin can
 * change its look then.
 */
#include "game/brenk/InGamePassengerSkin.h"

#include "game/brenk/Library.h"

#include "engine/random/SharedRandom.h"
#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void InGamePassengerSkin::FromJson(const Engine::Json& json, InGamePassengerSkin& skin) {
	PassengerSkin::FromJson(json, skin);
	skin.m_IsStartCharacter = json.GetBool("m_IsStartCharacter", skin.m_IsStartCharacter);
}

const PassengerSkinDataAsset* InGamePassengerSkin::GetPassengerSkin() const {
	const Library* const library = Library::Instance();
	if (library == nullptr) {
		return nullptr;
	}
	if (m_IsStartCharacter || library->ForceSelectedSkin) {
		return library->GetLoadedPassengerSkin();
	}
	const std::vector<const PassengerSkinDataAsset*> unlocked = library->GetUnlockedSkins();
	if (unlocked.empty()) {
		// Only a damaged record unlocks nothing; the equipped skin is the one sure to be the player's.
		static bool s_Warned = false;
		if (!s_Warned) {
			s_Warned = true;
			Debug::LogWarning("[InGamePassengerSkin] The record unlocks no passenger skin; passengers wear the "
			                  "equipped one");
		}
		return library->GetLoadedPassengerSkin();
	}
	// The size is the exclusive upper bound: three unlocked skins give an index from 0 to 2.
	return unlocked[static_cast<std::size_t>(Engine::SharedRandom::Range(0, static_cast<int>(unlocked.size())))];
}

void InGamePassengerSkin::Start() {
	InitializePassengerSkin(GetPassengerSkin());
}

void InGamePassengerSkin::GameManager_OnPassengerSkinUpdated(const PassengerSkinDataAsset* /*skin*/) {
	InitializePassengerSkin(GetPassengerSkin());
}
} // namespace Mirrowick::Brenk
