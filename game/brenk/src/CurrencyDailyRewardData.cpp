/*
 * Pays out a daily reward: plays two sounds, works out the amount and sends it to the coin manager
 * as a Medium burst from the claimed object's position. Without a coin manager the amount goes
 * straight to Coins, with no sprites.
 */
#include "game/brenk/CurrencyDailyRewardData.h"

#include "game/brenk/AudioEvents.h"
#include "game/brenk/CurrenciesManager.h"

#include "game_template/core/Coins.h"

#include "toolkit/audio/AudioManager.h"

#include "engine/core/Transform.h"
#include "foundations/core/Debug.h"

#include <algorithm>
#include <cstdint>

namespace Mirrowick::Brenk {
void CurrencyDailyRewardData::Claim(const bool withAd, Engine::Transform& transform) const {
	Tarvo::Audio::AudioManager::Play(AudioEvents::Button_Open);
	Tarvo::Audio::AudioManager::Play(AudioEvents::ChestRoom_Opening);
	// In double: an authored value times its multiplier may pass the 32-bit range.
	const double amount = static_cast<double>(m_RewardData.m_Value) *
	                      (withAd ? static_cast<double>(m_RewardData.m_MultiplierValue) : 1.0);
	const CurrenciesManager* const currencies = CurrenciesManager::Instance();
	Brenk::CoinManager* const coins = currencies != nullptr ? currencies->CoinManager() : nullptr;
	if (coins == nullptr) {
		Debug::LogWarningCat("[CurrencyDailyRewardData] No coin counter, ", amount, " coins credited at once");
		// Coins takes 32 bits, and converting a larger double would be undefined. A value of
		// 2000000000 with multiplier 3 makes 6000000000 and is credited as 2147483647.
		Quennel::GameTemplate::Coins::Gain(static_cast<int32_t>(std::clamp(amount, -2147483648.0, 2147483647.0)));
		return;
	}
	coins->EarnCoins(amount, CoinManager::SpawnCoinType::Medium, transform.position());
}
} // namespace Mirrowick::Brenk
