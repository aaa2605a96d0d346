#pragma once

#include "game/brenk/ChestButton.h"
#include "game/brenk/CoinManager.h"

#include "toolkit/widgets/RewardedAdButton.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentSubscription.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Mirrowick::Brenk {
/// The chest room after a won level with three keys: each key opens a chest paying tier coins or, once a visit, the
/// best reward (the next locked wagon skin, or coins when none is left); keys can be refilled by a rewarded ad, and
/// the room closes itself after its ninth chest. Its set-up runs each time its canvas is enabled.
class ChestRoomController : public Engine::Behaviour {
public:
	static constexpr int32_t LIMIT_CHEST_UNLCOKED_COUNT = 9;
	static constexpr int32_t CURRENCY_TIER_MAX = 3;
	static constexpr std::string_view LOCALIZATION_MULTIPLIER_ID = "Generic/Get";
	using SpawnCoinType = CoinManager::SpawnCoinType;

	/// Authored "Parameters": "m_ChanceToGetBestReward", "m_CurrencyRewards", "m_CurrencyRewardsWeights",
	/// "m_SpawnCoinType" (numbers of SpawnCoinType), "m_WaitGoToHomeDelay", "m_BestCurrencyReward".
	static void FromJson(const Engine::Json& json, ChestRoomController& room);

	/// Handler of ChestButton::OnChestOpened while the room is enabled.
	void ChestButton_OnChestOpened(ChestButton* chestButton);
	/// The refill ad closed: rewarded gives three keys and the next batch; else the interface takes input again.
	void OnRewardClose(bool rewarded);
	/// The refill button's press: the interface stops taking input, open feedback.
	void OnRewardedAdButtonClicked();
	/// The close button.
	void CloseChestRoom();
	/// The burst size of a tier amount; Huge for an amount that is no tier.
	[[nodiscard]] SpawnCoinType GetSpawnCoinType(int32_t currency) const;
	/// Unlocked wagon skins in the record.
	[[nodiscard]] int32_t ComputeRingSkinUnlocked() const;

	// References
	std::vector<Engine::Handle<Engine::SceneObject>> m_Keys;
	Engine::Handle<Engine::SceneObject> m_KeysContainer;
	Engine::Handle<Engine::SceneObject> m_ButtonsContainer;
	Engine::Handle<Engine::Image> m_BestRewardImage;
	Engine::Handle<Engine::Image> m_BestCurrencyRewardImage;
	Engine::Handle<Engine::Text> m_BestCurrencyRewardText;
	Engine::Handle<Engine::Text> m_KeyRewardText;
	Engine::Handle<Tarvo::Widgets::RewardedAdButton> m_KeyRewardedButton;
	// Parameters
	std::vector<float> m_ChanceToGetBestReward{0.025f, 0.075f, 0.65f};
	std::vector<int32_t> m_CurrencyRewards{125, 250, 500};
	std::vector<float> m_CurrencyRewardsWeights{1.0f, 1.0f, 1.0f};
	std::vector<SpawnCoinType> m_SpawnCoinType{SpawnCoinType::Small, SpawnCoinType::Small, SpawnCoinType::Small};
	/// Seconds of real time.
	float m_WaitGoToHomeDelay = 0.0f;
	int32_t m_BestCurrencyReward = 0;
	// Visit state
	int32_t m_ChestUnlockedCount = 0;
	int32_t m_BestRewardIndex = -1;
	int32_t m_CurrentKeyBatch = 0;
	bool m_HasOpenedBestReward = false;
	bool m_IsFirstChestRoom = true;

	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	/// Localizes the refill label.
	void Awake() override;
	/// The opening of a visit.
	void OnEnable() override;
	/// The closing of a visit: interface free, offered index stored, subscriptions removed.
	void OnDisable() override;

private:
	void UseKey();
	void ActiveReward(ChestButton& chestButton);
	void ActiveCurrency(ChestButton& chestButton, int32_t currencyValue, int32_t tier = 0);
	void ActiveBestReward(ChestButton& chestButton);
	void ActiveSkinCurrencyBestReward();
	void PayTierReward(ChestButton& chestButton);
	[[nodiscard]] float ChanceOfBatch();
	void RecoverKeys(bool withReward);
	void ChangeState(bool noKeys);
	void ShowBestCurrencyReward(bool isBestCurrencyReward);
	void CheckGoToHome();
	Engine::Routine _CheckGoToHome();

	Engine::RoutineHandle m_CurrentRoutine;
	Engine::ComponentSubscription m_ChestSubscription;
	Engine::UIEvent<bool>::ListenerId m_RewardListener = 0;
	bool m_WarnedBatch = false;
};
} // namespace Mirrowick::Brenk
