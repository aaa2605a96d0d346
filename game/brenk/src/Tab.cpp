/*
 * Ties one tab to the skins of its type and to the flags telling which are unlocked. The skin type
 * picks one of two flag lists in the game's record and the matching skins in the Library.
 * RecordList points into that record, so growing the list or setting a flag changes the record
 * itself. Initialization has to run first, as it makes sure there is a flag for each skin.
 */
#include "game/brenk/Tab.h"

#include "AuthoredLinks.h"

#include "game/brenk/GameManager.h"
#include "game/brenk/Library.h"

#include "ScreenHelpers.h"

#include "foundations/core/Debug.h"

namespace Mirrowick::Brenk {
void Tab::FromJson(const Engine::Json& json, Tab& tab) {
	// Only 1 means wagons; a missing key or another number gives passengers.
	tab.m_SkinType = json.GetInt("m_SkinType", 0) == 1 ? SkinType::Wagon : SkinType::Passenger;
	using namespace AuthoredLinks;
	Link(json, "m_VisualOn", tab, tab.m_VisualOn);
	Link(json, "m_VisualOff", tab, tab.m_VisualOff);
	Link(json, "m_Group", tab, tab.m_Group);
	OnClick(json, "ButtonSelected", tab, &Tab::ButtonSelected);
}

void Tab::Initialization() {
	ActiveVisual(false);
	InitializeData();
}

std::vector<bool>* Tab::RecordList() const {
	GameManager* const game = GameManager::Instance();
	Data* const record = game != nullptr ? game->data() : nullptr;
	if (record == nullptr) {
		return nullptr;
	}
	return m_SkinType == SkinType::Wagon ? &record->WagonSkinsUnlocked : &record->PassengerSkinsUnlocked;
}

const std::vector<bool>& Tab::_SkinsData() const {
	// Static, so the reference returned without a record stays valid.
	static const std::vector<bool> s_None;
	const std::vector<bool>* const list = RecordList();
	return list != nullptr ? *list : s_None;
}

void Tab::InitializeData() {
	const Library* const library = Library::Instance();
	std::vector<bool>* const list = RecordList();
	if (library == nullptr || list == nullptr) {
		Debug::LogWarning("[Tab] There is no Library or no record; the tab shows nothing");
		return;
	}
	if (m_SkinType == SkinType::Wagon) {
		SetUpData(*list, {library->WagonSkins.begin(), library->WagonSkins.end()});
	} else {
		SetUpData(*list, {library->PassengerSkins.begin(), library->PassengerSkins.end()});
	}
}

void Tab::SetUpData(std::vector<bool>& skinsUnlocked, const std::vector<const SkinDataAsset*>& currentSkins) {
	while (skinsUnlocked.size() < currentSkins.size()) {
		// Only a flag added to an empty list is true: three skins on a new record give true,
		// false, false, while a list of two gains one false. Longer lists are not cut.
		skinsUnlocked.push_back(skinsUnlocked.empty());
	}
	m_SkinDataAssets = currentSkins;
}

void Tab::ActiveVisual(const bool active) {
	ScreenHelpers::SetActive(m_VisualOn, active);
	ScreenHelpers::SetActive(m_VisualOff, !active);
	ScreenHelpers::SetActive(m_Group, active);
}

void Tab::UpdateSkinData(const int index) {
	std::vector<bool>* const list = RecordList();
	if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
		Debug::LogWarningCat("[Tab] No skin flag ", index, " to set");
		return;
	}
	(*list)[static_cast<std::size_t>(index)] = true;
}

void Tab::ButtonSelected() {
	ScreenHelpers::OpenFeedback();
	OnButtonSelected.Raise(this);
}
} // namespace Mirrowick::Brenk
