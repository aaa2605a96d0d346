/*
 * Runs the shop's random unlock, the tab switch and the coin payout after a rewarded ad.
 * C_UnlockRandomSkin hops a highlight across the cells until its time is up and hands the last
 * cell to UnlockSkin, which sets the flag, selects the skin and gives input back.
 * m_HighlightedCell, m_Lock and the input block span the whole draw, so both ways out of the
 * routine must release them. The ad payout refreshes the unlock button and the notify dot once the
 * coins have arrived.
 */
#include "game/brenk/AudioEvents.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/Library.h"
#include "game/brenk/ShopUI.h"
#include "game/brenk/SkinRecorderManager.h"

#include "ScreenHelpers.h"

#include "game_template/core/Coins.h"
#include "game_template/core/State.h"

#include "sdks/game_analytics/GameAnalyticsSdk.h"
#include "toolkit/audio/AudioManager.h"

#include "engine/core/Time.h"
#include "engine/random/SharedRandom.h"
#include "foundations/core/Debug.h"

#include <algorithm>

namespace Mirrowick::Brenk {
namespace {
constexpr float BEST_REWARD_PITCH = 0.5f;

// A destroyed cell stays in the result as null, so position i here is still position i in the
// handle list, which the picked index is later applied to.
std::vector<SkinSelector*> Alive(const std::vector<Engine::Handle<SkinSelector>>& cells) {
	std::vector<SkinSelector*> alive;
	for (const Engine::Handle<SkinSelector>& cell : cells) {
		alive.push_back(cell.Get());
	}
	return alive;
}
} // namespace

// The list is taken by value because the coroutine lives over many frames and must own its copy.
// It must not be empty, since front() is read at once.
Engine::Routine ShopUI::C_UnlockRandomSkin(const std::vector<Engine::Handle<SkinSelector>> skinSelectors) {
	m_HighlightedCell = skinSelectors.front();
	std::vector<int> remaining = CreateRandomIndexList(Alive(skinSelectors), m_HighlightedCell.Get());
	float time = 0.0f;
	float changer = 0.0f;
	float offset = m_UnlockRandomDefaultOffset;
	while (true) {
		if (m_HighlightedCell.Get() == nullptr) {
			Debug::LogWarning("[ShopUI] The highlighted cell is gone; the random unlock ends without a skin");
			m_SkinUnlockRoutine = {};
			m_Lock = false;
			BlockInput(false);
			co_return;
		}
		if (time >= m_UnlockRandomDuration) {
			m_SkinUnlockRoutine = {};
			UnlockSkin(*m_HighlightedCell.Get());
			co_return;
		}
		// The gaps grow because offset adds up: with a default offset of 0.1 and a curve that
		// returns 0.05, hops fall due after 0.1, 0.25 and 0.45. Counting from hopTime and not from
		// time keeps a late frame from pushing the later hops back.
		const float hopTime = changer + offset;
		if (time > hopTime) {
			if (remaining.empty()) {
				remaining = CreateRandomIndexList(Alive(skinSelectors), m_HighlightedCell.Get());
			}
			const int picked =
			    remaining[static_cast<std::size_t>(Engine::SharedRandom::Range(0, static_cast<int>(remaining.size())))];
			// Taking the used index out lets the list run empty, which is the cue to draw up a new
			// one.
			remaining.erase(std::ranges::find(remaining, picked));
			m_HighlightedCell = skinSelectors[static_cast<std::size_t>(picked)];
			if (SkinSelector* const cell = m_HighlightedCell.Get()) {
				cell->FakeSelected();
			}
			changer = hopTime;
			offset += m_UnlockRandomOffsetCurve.Evaluate(time / m_UnlockRandomDuration);
		}
		time += Engine::Time::DeltaTime();
		co_await Engine::Wait::NextFrame();
	}
}

int ShopUI::GetIndexInSkinSelectors(const SkinSelector& skinSelector) const {
	for (std::size_t i = 0; i < m_SkinSelectors.size(); ++i) {
		if (m_SkinSelectors[i].Get() == &skinSelector) {
			return static_cast<int>(i);
		}
	}
	return 0;
}

void ShopUI::UnlockSkin(SkinSelector& skinSelector) {
	m_HighlightedCell = {};
	// Must be set before RealSelected, which would otherwise treat the cell as locked and only
	// preview it.
	skinSelector.m_IsUnlocked = true;
	const bool inGrid = std::ranges::any_of(
	    m_SkinSelectors, [&](const Engine::Handle<SkinSelector>& cell) { return cell.Get() == &skinSelector; });
	if (Tab* const tab = m_CurrentTab.Get(); tab != nullptr && inGrid) {
		tab->UpdateSkinData(GetIndexInSkinSelectors(skinSelector));
	} else {
		// Index 0 would stand for an absent cell and touch the starting skin's flag.
		Debug::LogWarning("[ShopUI] The unlocked cell is not in the grid; no flag is set");
	}
	UpdateUnlockSkinButton();
	skinSelector.RealSelected();
	if (NotifyDot* const dot = m_NotifyDot.Get()) {
		dot->CheckEnable();
	}
	Tarvo::Audio::AudioManager::Play(AudioEvents::ChestRoom_BestReward, false, BEST_REWARD_PITCH);
	Sdks::GameAnalytics::GameAnalyticsSdk::NewDesignEvent(
	    ScreenHelpers::SkinDesignEventName("skin:character:", skinSelector.SkinIndex()));
	m_Lock = false;
	BlockInput(false);
}

void ShopUI::BlockInput(const bool blockInput) {
	ScreenHelpers::SetUIInteractable(!blockInput);
}

void ShopUI::Tab_OnButtonSelected(Tab* const newTab) {
	if (newTab == nullptr) {
		return;
	}
	GameManager* const game = GameManager::Instance();
	if (const Tab* const left = m_CurrentTab.Get(); left != nullptr && game != nullptr) {
		game->ChangeSelectedSkin(left->skinType());
	}
	for (const Engine::Handle<Tab>& handle : m_Tabs) {
		if (Tab* const tab = handle.Get()) {
			tab->ActiveVisual(tab == newTab);
		}
	}
	// The old tab's skin type is needed above, so the current tab changes only after
	// ChangeSelectedSkin has been called for it.
	m_CurrentTab = Engine::Handle<Tab>(newTab);
	SetUpSkinSelectors();
	if (SkinRecorderManager* const recorder = SkinRecorderManager::Instance()) {
		recorder->StartTransition(newTab->skinType(), false);
	}
}

void ShopUI::OnClickRewardedButton() {
	ScreenHelpers::OpenFeedback();
}

// Kept for the payout in BaseRewardedAd_OnAfterClose, so it has to be stored before the ad closes.
void ShopUI::SavePositionCurrencySpawn(const Engine::Transform& position) {
	m_CurrencySpawnPosition = position.position();
}

void ShopUI::BaseRewardedAd_OnAfterClose(const bool rewarded) {
	const GameManager* const game = GameManager::Instance();
	const Library* const library = Library::Instance();
	if (!rewarded || game == nullptr || library == nullptr || game->GetState() != Quennel::GameTemplate::State::SKIN) {
		return;
	}
	if (CoinManager* const coins = ScreenHelpers::CoinCounter()) {
		coins->InstantiateCurrency(library->ShopCoinsRewarded, CoinManager::SpawnCoinType::Huge, true,
		                           m_CurrencySpawnPosition);
		return;
	}
	// No coin counter in the scene: the coins arrive at once and the button is refreshed now.
	Quennel::GameTemplate::Coins::Gain(library->ShopCoinsRewarded);
	Instance_OnAllSpritesReachedDestination();
}

void ShopUI::Instance_OnAllSpritesReachedDestination() {
	UpdateUnlockSkinButton();
	if (NotifyDot* const dot = m_NotifyDot.Get()) {
		dot->CheckEnable();
	}
}
} // namespace Mirrowick::Brenk
