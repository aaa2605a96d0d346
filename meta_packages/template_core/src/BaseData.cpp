/*
 * Gives access to the current record, keeps its list of unlocked skins and names its stored
 * fields. Skins are compared by GetID, number plus method offset, so Shop skin 5 is held as 105.
 */
#include "meta_packages/template_core/BaseData.h"

#include "meta_packages/template_core/Save.h"
#include "meta_packages/template_core/SkinManager.h"

#include <algorithm>

namespace Tarvo::Templates::Core {
BaseData* BaseData::Instance() {
	return Save::Current();
}

bool BaseData::HasUnlockedSkin(const BaseSkin& skin) const {
	return std::find(UnlockedSkins.begin(), UnlockedSkins.end(), skin.GetID()) != UnlockedSkins.end();
}

void BaseData::UnlockSkin(const BaseSkin& skin) {
	// Unlocking again neither repeats the id nor raises the event.
	if (HasUnlockedSkin(skin)) {
		return;
	}
	const int32_t id = skin.GetID();
	// Added before the event, so a listener that queries the lock state already sees the skin as
	// unlocked.
	UnlockedSkins.push_back(id);
	if (SkinManager* const skins = SkinManager::Instance()) {
		skins->RaiseSkinUnlocked(id);
	}
}

void BaseData::VisitXmlFields(Engine::XmlFieldVisitor& visitor) {
	visitor.Field("Version", Version);
	visitor.Field("Coins", Coins);
	visitor.Field("SoftCurrency", SoftCurrency);
	visitor.Field("HardCurrency", HardCurrency);
	visitor.Field("FirstConnection", FirstConnection);
	visitor.Field("Haptics", Haptics);
	visitor.Field("Sounds", Sounds);
	visitor.Field("Music", Music);
	visitor.Field("CurrentSkinId", CurrentSkinId);
	visitor.Field("UnlockedSkins", UnlockedSkins);
}
} // namespace Tarvo::Templates::Core
