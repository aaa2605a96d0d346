/*
 * Runs the chest room: it counts opened chests, decides what each one pays and handles refilling
 * keys through a rewarded ad. Enabling the room picks the best reward, a locked wagon skin or a
 * coin amount if there is none, and subscribes to the chests' shared event. Each opened chest uses
 * up a key icon and is then paid a weighted coin tier or the best reward, which is given at most
 * once per visit. When the key icons run out, the room offers its buttons or, once the chest limit
 * is reached, closes itself after a delay.
 */
#include "game/brenk/ChestRoomController.h"

#include "AuthoredLinks.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/GameManager.h"
#include "game/brenk/InterfaceManager.h"
#include "game/brenk/Library.h"

#include "ScreenHelpers.h"

#include "game_template/core/Coins.h"

#include "sdks/game_analytics/GameAnalyticsSdk.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/localization/LocalizationTools.h"

#include "engine/random/SharedRandom.h"
#include "foundations/core/Debug.h"
#include "foundations/seeded_random/Random.h"

#include <algorithm>
#include <string>

namespace Mirrowick::Brenk {
namespace {
using ScreenHelpers::SetActive;

constexpr float BEST_REWARD_PITCH = 0.5f;

using ScreenHelpers::Record;

// Replaces a list with the values under the key. A missing key or a value that isn't an array
// leaves the defaults, while an empty array clears them. Types other than float and int32_t are
// treated as enumerations and held to 0 through 3, so 7 is read as 3 and -1 as 0.
template <typename T> void ReadList(const Engine::Json& json, const std::string_view key, std::vector<T>& values) {
	const Engine::Json* const list = json.Find(key);
	if (list == nullptr || !list->IsArray()) {
		return;
	}
	values.clear();
	for (const Engine::Json& value : list->Elements()) {
		if constexpr (std::is_same_v<T, float>) {
			values.push_back(value.AsFloat());
		} else if constexpr (std::is_same_v<T, int32_t>) {
			values.push_back(value.AsInt());
		} else {
			values.push_back(static_cast<T>(std::clamp(value.AsInt(), 0, 3)));
		}
	}
}
} // namespace

void ChestRoomController::FromJson(const Engine::Json& json, ChestRoomController& room) {
	ReadList(json, "m_ChanceToGetBestReward", room.m_ChanceToGetBestReward);
	ReadList(json, "m_CurrencyRewards", room.m_CurrencyRewards);
	ReadList(json, "m_CurrencyRewardsWeights", room.m_CurrencyRewardsWeights);
	ReadList(json, "m_SpawnCoinType", room.m_SpawnCoinType);
	room.m_WaitGoToHomeDelay = json.GetFloat("m_WaitGoToHomeDelay", room.m_WaitGoToHomeDelay);
	room.m_BestCurrencyReward = json.GetInt("m_BestCurrencyReward", room.m_BestCurrencyReward);
	using namespace AuthoredLinks;
	LinkList(json, "m_Keys", room, room.m_Keys);
	Link(json, "m_KeysContainer", room, room.m_KeysContainer);
	Link(json, "m_ButtonsContainer", room, room.m_ButtonsContainer);
	Link(json, "m_BestRewardImage", room, room.m_BestRewardImage);
	Link(json, "m_BestCurrencyRewardImage", room, room.m_BestCurrencyRewardImage);
	Link(json, "m_BestCurrencyRewardText", room, room.m_BestCurrencyRewardText);
	Link(json, "m_KeyRewardText", room, room.m_KeyRewardText);
	Link(json, "m_KeyRewardedButton", room, room.m_KeyRewardedButton);
	OnClick(json, "OnRewardedAdButtonClicked", room, &ChestRoomController::OnRewardedAdButtonClicked);
	OnClick(json, "CloseChestRoom", room, &ChestRoomController::CloseChestRoom);
}

void ChestRoomController::Awake() {
	if (Engine::Text* const label = m_KeyRewardText.Get()) {
		Tarvo::Localization::LocalizationTools::Localize(*label, std::string(LOCALIZATION_MULTIPLIER_ID),
		                                                 Tarvo::Localization::LocalizationEngine::Case::UpperCase,
		                                                 {"X", "3"});
	}
}

void ChestRoomController::OnEnable() {
	// Restores the key icons without granting keys, since the player's real keys are counted
	// elsewhere. The per-visit counters are reset here as well, so the same room object can be
	// opened repeatedly.
	RecoverKeys(false);
	m_ChestUnlockedCount = 0;
	Data* const record = Record();
	// A negative index means that there is no skin to win, and coins become the best reward.
	m_BestRewardIndex = record != nullptr ? record->GetLockedWagonSkinID() : -1;
	m_CurrentKeyBatch = 0;
	m_HasOpenedBestReward = false;
	if (m_BestRewardIndex < 0) {
		ShowBestCurrencyReward(true);
		if (Engine::Text* const label = m_BestCurrencyRewardText.Get()) {
			label->SetText(std::to_string(m_BestCurrencyReward));
		}
	} else {
		const Library* const library = Library::Instance();
		const WagonSkinDataAsset* const skin = library != nullptr ? library->GetWagonSkin(m_BestRewardIndex) : nullptr;
		if (Engine::Image* const image = m_BestRewardImage.Get(); image != nullptr && skin != nullptr) {
			// ActiveBestReward later reads the sprite back from this image to show it on the
			// chest, so it has to be set before any chest opens.
			image->SetSprite(skin->ShopSprite());
		}
		ShowBestCurrencyReward(false);
	}
	// Exactly one unlocked skin marks the player's first chest room. Without a record the count is
	// 0, so the ordinary rules apply.
	m_IsFirstChestRoom = ComputeRingSkinUnlocked() == 1;
	m_ChestSubscription =
	    ChestButton::OnChestOpened.Subscribe([this](ChestButton* chest) { ChestButton_OnChestOpened(chest); });
	if (Tarvo::Widgets::RewardedAdButton* const button = m_KeyRewardedButton.Get()) {
		m_RewardListener =
		    button->OnRewardedAdCompleted.AddListener([this](const bool rewarded) { OnRewardClose(rewarded); });
	}
	Tarvo::Audio::AudioManager::Play(AudioEvents::ChestRoom_Opening);
}

void ChestRoomController::OnDisable() {
	// Closing the room or starting an ad turns interface input off; turning it on here ensures
	// that leaving the room never keeps it blocked.
	ScreenHelpers::SetUIInteractable(true);
	if (Data* const record = Record()) {
		record->SetChestRoomWagonSkinIndex(m_BestRewardIndex);
	}
	// A pending automatic close must not fire after the room is already gone.
	StopRoutine(m_CurrentRoutine);
	m_CurrentRoutine = {};
	m_ChestSubscription.Reset();
	if (Tarvo::Widgets::RewardedAdButton* const button = m_KeyRewardedButton.Get()) {
		button->OnRewardedAdCompleted.RemoveListener(m_RewardListener);
	}
	m_RewardListener = 0;
}

void ChestRoomController::ChestButton_OnChestOpened(ChestButton* const chestButton) {
	if (chestButton == nullptr) {
		return;
	}
	// The key comes first because UseKey raises the opened-chest count that ActiveReward reads:
	// the third chest must be seen as number 3, not 2.
	UseKey();
	ActiveReward(*chestButton);
}

// Hides the first icon still showing and counts the chest. Only using the last icon leads to the
// check for leaving: with three icons, that is index 2, where i + 1 equals 3. If no icon is
// showing, nothing is counted.
void ChestRoomController::UseKey() {
	for (std::size_t i = 0; i < m_Keys.size(); ++i) {
		Engine::SceneObject* const key = m_Keys[i].Get();
		if (key == nullptr || !key->activeSelf()) {
			continue;
		}
		key->SetActive(false);
		++m_ChestUnlockedCount;
		if (i + 1 == m_Keys.size()) {
			CheckGoToHome();
		}
		return;
	}
}

void ChestRoomController::CheckGoToHome() {
	// Chests remain, so the buttons for getting more keys or leaving replace the key icons.
	if (m_ChestUnlockedCount != LIMIT_CHEST_UNLCOKED_COUNT) {
		ChangeState(true);
		return;
	}
	StopRoutine(m_CurrentRoutine);
	m_CurrentRoutine = StartRoutine(_CheckGoToHome());
}

Engine::Routine ChestRoomController::_CheckGoToHome() {
	co_await Engine::Wait::SecondsRealtime(m_WaitGoToHomeDelay);
	if (InterfaceManager* const screens = InterfaceManager::Instance()) {
		screens->CloseChestRoom();
	}
}

// Gives the best-reward chance for the current batch of keys. Batches past the end use the last
// entry and warn once. With chances 0.1 and 0.3, batch 0 gives 0.1, batch 1 gives 0.3 and batch 5
// also gives 0.3.
float ChestRoomController::ChanceOfBatch() {
	if (m_ChanceToGetBestReward.empty()) {
		return 0.0f;
	}
	const std::size_t last = m_ChanceToGetBestReward.size() - 1;
	const std::size_t batch = static_cast<std::size_t>(std::max(m_CurrentKeyBatch, 0));
	if (batch > last && !m_WarnedBatch) {
		m_WarnedBatch = true;
		Debug::LogWarningCat("[ChestRoomController] No best-reward chance for key batch ", m_CurrentKeyBatch,
		                     "; the last one is used");
	}
	return m_ChanceToGetBestReward[std::min(batch, last)];
}

void ChestRoomController::ActiveReward(ChestButton& chestButton) {
	const int32_t count = m_ChestUnlockedCount;
	if (m_IsFirstChestRoom) {
		// In the first chest room nothing is drawn for the best reward: chests 1 and 2 pay coin
		// tiers and chest 3 always holds it.
		if (count != 3) {
			PayTierReward(chestButton);
			return;
		}
		// With one wagon skin in all there is none to win: the coins stand in for it.
		if (m_BestRewardIndex < 0) {
			ActiveCurrency(chestButton, m_BestCurrencyReward);
		} else {
			ActiveBestReward(chestButton);
		}
		m_HasOpenedBestReward = true;
		// Ends the special case; with m_HasOpenedBestReward also set, the remaining chests of this
		// visit go straight to the coin tiers.
		m_IsFirstChestRoom = false;
		ActiveSkinCurrencyBestReward();
		return;
	}
	if (!m_HasOpenedBestReward) {
		const float value = Engine::SharedRandom::Value();
		// A draw below the batch's chance wins, so with a chance of 0.25 a draw of 0.2 wins and
		// 0.3 doesn't. The last chest wins regardless, which guarantees the best reward to a
		// player who opens them all.
		if (value < ChanceOfBatch() || count == LIMIT_CHEST_UNLCOKED_COUNT) {
			m_HasOpenedBestReward = true;
			if (m_BestRewardIndex == -1) {
				ActiveCurrency(chestButton, m_BestCurrencyReward);
			} else {
				ActiveBestReward(chestButton);
			}
			ActiveSkinCurrencyBestReward();
			return;
		}
	}
	PayTierReward(chestButton);
}

void ChestRoomController::PayTierReward(ChestButton& chestButton) {
	// The weights are matched to the amounts by position, so each amount needs one before a draw
	// can be made.
	if (m_CurrencyRewards.empty() || m_CurrencyRewardsWeights.size() < m_CurrencyRewards.size()) {
		Debug::LogWarning("[ChestRoomController] The coin tiers lack amounts or weights; the chest pays nothing");
		return;
	}
	const int32_t amount =
	    Tarvo::Math::Random::GetRandomElementFromWeightedList(m_CurrencyRewards, m_CurrencyRewardsWeights);
	ActiveCurrency(chestButton, amount);
}

// Finds the coin type by the amount's position in the tier list; among equal amounts the first
// counts. With tiers 10, 20 and 50, an amount of 20 uses entry 1, while 100 isn't listed and
// becomes Huge. Amounts without a matching type entry also become Huge.
ChestRoomController::SpawnCoinType ChestRoomController::GetSpawnCoinType(const int32_t currency) const {
	const auto found = std::ranges::find(m_CurrencyRewards, currency);
	const std::size_t index = static_cast<std::size_t>(found - m_CurrencyRewards.begin());
	if (found == m_CurrencyRewards.end() || index >= m_SpawnCoinType.size()) {
		return SpawnCoinType::Huge;
	}
	return m_SpawnCoinType[index];
}

void ChestRoomController::ActiveCurrency(ChestButton& chestButton, const int32_t currencyValue, const int32_t tier) {
	const SpawnCoinType type = GetSpawnCoinType(currencyValue);
	// The coin type also decides the chest's look: Huge turns on the best-reward effects, even for
	// an ordinary tier of that type.
	chestButton.Unlock(currencyValue, tier, type == SpawnCoinType::Huge);
	if (CoinManager* const coins = ScreenHelpers::CoinCounter()) {
		coins->EarnCoins(currencyValue, type, chestButton.transform().position());
		return;
	}
	// No coin counter in the scene: the wallet is credited at once rather than the reward lost.
	Quennel::GameTemplate::Coins::Gain(currencyValue);
}

void ChestRoomController::ActiveBestReward(ChestButton& chestButton) {
	const Engine::Image* const image = m_BestRewardImage.Get();
	chestButton.Unlock(image != nullptr ? std::string_view(image->sprite()) : std::string_view());
	Data* const record = Record();
	// The index is checked against the saved list before it is used to write there.
	if (record == nullptr || m_BestRewardIndex < 0 ||
	    static_cast<std::size_t>(m_BestRewardIndex) >= record->WagonSkinsUnlocked.size()) {
		Debug::LogWarningCat("[ChestRoomController] The wagon skin ", m_BestRewardIndex, " cannot be unlocked");
		return;
	}
	record->WagonSkinsUnlocked[static_cast<std::size_t>(m_BestRewardIndex)] = true;
	// A skin that has been won is also put on at once. The new id is stored before
	// ChangeSelectedSkin is called.
	record->CurrentSkinWagonID = m_BestRewardIndex;
	GameManager::Instance()->ChangeSelectedSkin(SkinType::Wagon);
	Sdks::GameAnalytics::GameAnalyticsSdk::NewDesignEvent(
	    ScreenHelpers::SkinDesignEventName("skin:wagon:", m_BestRewardIndex));
}

void ChestRoomController::ActiveSkinCurrencyBestReward() {
	Tarvo::Audio::AudioManager::Play(AudioEvents::ChestRoom_BestReward, false, BEST_REWARD_PITCH);
}

// Shows all key icons again and hides the buttons. With a reward it also turns input back on and
// adds one real key per entry in m_Keys, so three entries give three keys and icons and keys stay
// matched.
void ChestRoomController::RecoverKeys(const bool withReward) {
	if (withReward) {
		ScreenHelpers::SetUIInteractable(true);
	}
	for (const Engine::Handle<Engine::SceneObject>& key : m_Keys) {
		SetActive(key, true);
		if (withReward) {
			if (GameManager* const game = GameManager::Instance()) {
				game->AddKey(1);
			}
		}
	}
	ChangeState(false);
}

// The buttons and the key icons take turns: exactly one of the two containers is active.
void ChestRoomController::ChangeState(const bool noKeys) {
	SetActive(m_ButtonsContainer, noKeys);
	SetActive(m_KeysContainer, !noKeys);
}

void ChestRoomController::ShowBestCurrencyReward(const bool isBestCurrencyReward) {
	if (Engine::Image* const image = m_BestCurrencyRewardImage.Get()) {
		image->sceneObject().SetActive(isBestCurrencyReward);
	}
	if (Engine::Text* const label = m_BestCurrencyRewardText.Get()) {
		label->sceneObject().SetActive(isBestCurrencyReward);
	}
	if (Engine::Image* const image = m_BestRewardImage.Get()) {
		image->sceneObject().SetActive(!isBestCurrencyReward);
	}
}

void ChestRoomController::OnRewardClose(const bool rewarded) {
	if (!rewarded) {
		// The ad gave no reward, so the player gets the buttons back to try again or leave.
		ScreenHelpers::SetUIInteractable(true);
		return;
	}
	RecoverKeys(true);
	// Chests opened with the new keys use the next entry of the chance list.
	++m_CurrentKeyBatch;
}

void ChestRoomController::OnRewardedAdButtonClicked() {
	// Input stays off while the ad runs; OnRewardClose turns it back on whether or not a reward
	// was earned.
	ScreenHelpers::SetUIInteractable(false);
	ScreenHelpers::OpenFeedback();
}

void ChestRoomController::CloseChestRoom() {
	// Blocks further clicks while the screen closes, until OnDisable restores input.
	ScreenHelpers::SetUIInteractable(false);
	ScreenHelpers::OpenFeedback();
	if (InterfaceManager* const screens = InterfaceManager::Instance()) {
		screens->CloseChestRoom();
	}
}

int32_t ChestRoomController::ComputeRingSkinUnlocked() const {
	const Data* const record = Record();
	return record != nullptr ? static_cast<int32_t>(std::ranges::count(record->WagonSkinsUnlocked, true)) : 0;
}
} // namespace Mirrowick::Brenk
