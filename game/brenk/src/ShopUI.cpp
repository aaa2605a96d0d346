/*
 * Runs the skin shop: tabs of skins, a grid of cells for the current tab, and a button that buys a
 * random locked skin. OnEnable subscribes and rebuilds the screen, and OnDisable finishes a
 * pending unlock before letting the subscriptions go. A purchase takes the coins first and may
 * reveal the skin later in a routine, with m_Lock marking the time between. Leaving the shop or
 * pausing the application during that time goes through FinishUnlockNow, so that the player does
 * not pay without getting the skin.
 */
#include "game/brenk/ShopUI.h"

#include "AuthoredLinks.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/Library.h"
#include "game/brenk/SkinRecorderManager.h"

#include "ScreenHelpers.h"

#include "game_template/core/Coins.h"

#include "sdks/game_analytics/GameAnalyticsSdk.h"
#include "toolkit/audio/AudioManager.h"

#include "engine/core/Time.h"
#include "foundations/core/Debug.h"
#include "foundations/seeded_random/CollectionExtensions.h"

#include <algorithm>
#include <string>

namespace Mirrowick::Brenk {
namespace {
using ScreenHelpers::Record;
} // namespace

void ShopUI::FromJson(const Engine::Json& json, ShopUI& shop) {
	shop.m_UnlockRandomDuration = json.GetFloat("m_UnlockRandomDuration", shop.m_UnlockRandomDuration);
	shop.m_UnlockRandomDefaultOffset = json.GetFloat("m_UnlockRandomDefaultOffset", shop.m_UnlockRandomDefaultOffset);
	using namespace AuthoredLinks;
	Link(json, "m_CoinsRewardedAdButton", shop, shop.m_CoinsRewardedAdButton);
	Link(json, "m_SkinUnlockButton", shop, shop.m_SkinUnlockButton);
	LinkList(json, "m_CoinsRewardedTexts", shop, shop.m_CoinsRewardedTexts);
	LinkList(json, "m_Tabs", shop, shop.m_Tabs);
	LinkList(json, "m_SkinSelectors", shop, shop.m_SkinSelectors);
	Link(json, "m_NotifyDot", shop, shop.m_NotifyDot);
	OnClick(json, "UnlockRandomSkin", shop, &ShopUI::UnlockRandomSkin);
	OnClick(json, "OnClickRewardedButton", shop, &ShopUI::OnClickRewardedButton);
}

void ShopUI::OnEnable() {
	if (Tarvo::Widgets::RewardedAdButton* const button = m_CoinsRewardedAdButton.Get()) {
		m_RewardListener = button->OnRewardedAdCompleted.AddListener(
		    [this](const bool rewarded) { BaseRewardedAd_OnAfterClose(rewarded); });
	}
	if (CoinManager* const coins = ScreenHelpers::CoinCounter()) {
		m_CoinsLanded =
		    coins->OnAllSpritesReachedDestination.Subscribe([this] { Instance_OnAllSpritesReachedDestination(); });
	}
	Initialization();
	Data* const record = Record();
	if (record != nullptr && record->IsShopFirstAccess) {
		// Cleared as the event is sent, so one record reports its first visit only once.
		record->IsShopFirstAccess = false;
		Sdks::GameAnalytics::GameAnalyticsSdk::NewProgressionEvent(Sdks::GameAnalytics::ProgressionStatus::Complete,
		                                                           {std::string(ANALYTICS_SHOP_FIRST_ACCESS_NAME)},
		                                                           record->level);
	}
}

void ShopUI::OnDisable() {
	// Comes first, while the cells and subscriptions are still in place; a routine cut off by the
	// disable would leave the purchase half done.
	FinishUnlockNow();
	if (Tarvo::Widgets::RewardedAdButton* const button = m_CoinsRewardedAdButton.Get()) {
		button->OnRewardedAdCompleted.RemoveListener(m_RewardListener);
	}
	m_RewardListener = 0;
	m_CoinsLanded.Reset();
	m_TabSubscriptions.clear();
}

// Acts only when the application goes into pause during an unlock; resuming, or pausing with
// nothing pending, needs no work.
void ShopUI::OnApplicationPause(const bool paused) {
	if (!paused || !m_Lock) {
		return;
	}
	FinishUnlockNow();
	// The game manager may have stored the record before this handler ran, with the coins spent and no skin.
	if (GameManager* const game = GameManager::Instance()) {
		game->SaveData();
	}
}

// Replaces the rest of the unlock routine with its result: the routine is stopped and the
// highlighted cell is unlocked at once. Does nothing when no unlock is pending, so callers need
// not check first.
void ShopUI::FinishUnlockNow() {
	if (!m_Lock) {
		return;
	}
	StopRoutine(m_SkinUnlockRoutine);
	m_SkinUnlockRoutine = {};
	if (SkinSelector* const cell = m_HighlightedCell.Get()) {
		UnlockSkin(*cell);
		return;
	}
	// With no live highlighted cell, the lock and the input block still have to be lifted here, or
	// the shop would stay frozen.
	m_Lock = false;
	BlockInput(false);
}

// Rebuilds the whole screen each time the shop is enabled. The first tab becomes the current one,
// whichever was open before, and the grid and button are filled last because both depend on it.
void ShopUI::Initialization() {
	if (GameManager* const game = GameManager::Instance()) {
		game->ChangeSelectedSkin(SkinType::Passenger);
		game->ChangeSelectedSkin(SkinType::Wagon);
	}
	const Library* const library = Library::Instance();
	const std::string rewarded = std::string(Library::SHOP_COINS_PREFIX) + "+" +
	                             std::to_string(library != nullptr ? library->ShopCoinsRewarded : 0);
	for (const Engine::Handle<Engine::Text>& label : m_CoinsRewardedTexts) {
		if (Engine::Text* const text = label.Get()) {
			text->SetText(rewarded);
		}
	}
	// Dropping the old tokens first keeps a repeated call from handling one tab press twice.
	m_TabSubscriptions.clear();
	// Reserved: a copied token starts unsubscribed, so the vector must never move its tokens.
	m_TabSubscriptions.reserve(m_Tabs.size());
	for (const Engine::Handle<Tab>& handle : m_Tabs) {
		if (Tab* const tab = handle.Get()) {
			tab->Initialization();
			m_TabSubscriptions.emplace_back() =
			    tab->OnButtonSelected.Subscribe([this](Tab* selected) { Tab_OnButtonSelected(selected); });
		}
	}
	m_CurrentTab = m_Tabs.empty() ? Engine::Handle<Tab>() : m_Tabs.front();
	Tab* const current = m_CurrentTab.Get();
	if (current == nullptr) {
		Debug::LogWarning("[ShopUI] The shop has no tab");
		return;
	}
	current->ActiveVisual(true);
	if (SkinRecorderManager* const recorder = SkinRecorderManager::Instance()) {
		recorder->StartTransition(current->skinType(), true);
	}
	SetUpSkinSelectors();
	UpdateUnlockSkinButton();
}

void ShopUI::SetUpSkinSelectors() {
	const Tab* const tab = m_CurrentTab.Get();
	const Data* const record = Record();
	if (tab == nullptr || record == nullptr) {
		return;
	}
	const int equipped =
	    tab->skinType() == SkinType::Wagon ? record->CurrentSkinWagonID : record->CurrentSkinPassengerID;
	const std::vector<const SkinDataAsset*>& skins = tab->_SkinDataAssets();
	const std::vector<bool>& flags = tab->_SkinsData();
	for (std::size_t i = 0; i < m_SkinSelectors.size(); ++i) {
		SkinSelector* const cell = m_SkinSelectors[i].Get();
		if (cell == nullptr) {
			continue;
		}
		// A grid larger than the tab's skins hides its extra cells rather than offering skins that do not exist.
		const bool shown = i < skins.size();
		cell->sceneObject().SetActive(shown);
		if (shown) {
			// A skin without a stored flag counts as locked, so a flag list shorter than the skin
			// list is not read past its end.
			cell->Initialization(tab->skinType(), static_cast<int>(i), skins[i], i < flags.size() && flags[i],
			                     equipped == static_cast<int>(i));
		}
	}
}

// The smaller of the grid and the tab's skin list: 9 cells and 12 skins give 9, while 9 cells and
// 6 skins give 6. Without a tab it is 0.
int32_t ShopUI::ShownCellCount() const {
	const Tab* const tab = m_CurrentTab.Get();
	const std::size_t skins = tab != nullptr ? tab->_SkinDataAssets().size() : 0;
	return static_cast<int32_t>(std::min(m_SkinSelectors.size(), skins));
}

// Looks only at the shown cells, since hidden ones may still hold the state of another tab.
std::vector<SkinSelector*> ShopUI::ComputeSkinLocked() const {
	std::vector<SkinSelector*> locked;
	for (int32_t i = 0; i < ShownCellCount(); ++i) {
		SkinSelector* const cell = m_SkinSelectors[static_cast<std::size_t>(i)].Get();
		if (cell != nullptr && !cell->IsUnlocked()) {
			locked.push_back(cell);
		}
	}
	return locked;
}

// The price depends on how many shown skins are already unlocked: with 9 shown and 6 locked, the
// library is asked for the price at 3.
int32_t ShopUI::CurrentPrice() const {
	const Library* const library = Library::Instance();
	const Tab* const tab = m_CurrentTab.Get();
	if (library == nullptr || tab == nullptr) {
		return 0;
	}
	return library->GetSkinPrice(tab->skinType(), ShownCellCount() - static_cast<int32_t>(ComputeSkinLocked().size()));
}

void ShopUI::UpdateUnlockSkinButton() {
	SkinUnlockButton* const button = m_SkinUnlockButton.Get();
	if (button == nullptr) {
		return;
	}
	button->ChangeButtonAspect(!ComputeSkinLocked().empty());
	button->ChangePriceAspect(CurrentPrice());
}

void ShopUI::UnlockRandomSkin() {
	ScreenHelpers::OpenFeedback();
	const Data* const record = Record();
	const int32_t price = CurrentPrice();
	if (record == nullptr || record->coins < price) {
		return;
	}
	// Gathered before any coins are taken, so a tab with nothing left to unlock, or a press during
	// a running unlock, costs nothing.
	const std::vector<SkinSelector*> locked = ComputeSkinLocked();
	if (locked.empty() || m_Lock) {
		return;
	}
	m_Lock = true;
	BlockInput(true);
	// Paid up front, before the skin is known. From here on the unlock has to be completed, which
	// is what FinishUnlockNow is for.
	Quennel::GameTemplate::Coins::Spend(price);
	UpdateUnlockSkinButton();
	// A single candidate leaves nothing to draw, so it is unlocked directly without the routine.
	if (locked.size() == 1) {
		UnlockSkin(*locked.front());
		return;
	}
	StopRoutine(m_SkinUnlockRoutine);
	// The routine outlives this call, so it gets handles, which can tell that a cell has been
	// destroyed, instead of raw pointers.
	std::vector<Engine::Handle<SkinSelector>> cells;
	for (SkinSelector* const cell : locked) {
		cells.emplace_back(cell);
	}
	m_SkinUnlockRoutine = StartRoutine(C_UnlockRandomSkin(std::move(cells)));
}

// Returns positions in the given list, not cell numbers, in random order and without the current
// cell. With four cells and the current one at position 2, it shuffles 0, 1 and 3; a null current
// cell leaves all four in.
std::vector<int> ShopUI::CreateRandomIndexList(const std::vector<SkinSelector*>& skinSelectors,
                                               const SkinSelector* const currentSkinSelector) {
	std::vector<int> indexes;
	for (std::size_t i = 0; i < skinSelectors.size(); ++i) {
		if (skinSelectors[i] != currentSkinSelector) {
			indexes.push_back(static_cast<int>(i));
		}
	}
	CollectionExtensions::Shuffle(indexes);
	return indexes;
}
} // namespace Mirrowick::Brenk
