/*
 * Turns coin earnings into a flight of sprites or a direct credit, and keeps the on-screen counter
 * in step with the coin total in the save record. EarnCoins picks a sprite count for the burst
 * type and hands the value to Currency's Burst; a share that lands comes back through
 * SpriteBurstSpawner_OnSpriteReachedDestination to Credit, which passes it to Coins. The counter
 * is not touched on that path: it follows Coins::onChanged, subscribed in Start, and rereads the
 * record.
 */
#include "game/brenk/CoinManager.h"

#include "game_template/core/Coins.h"
#include "game_template/save_system/Save.h"

#include "foundations/core/Debug.h"

#include <cmath>
#include <limits>

namespace Mirrowick::Brenk {
namespace {
constexpr const char* TAG = "[CoinManager]";

// Reads 0 while no record is loaded, so the counter can be set without a null check at the
// callers.
int32_t RecordCoins() {
	const Quennel::SaveSystem::BaseData* const record = Quennel::SaveSystem::Save::Current();
	return record != nullptr ? record->coins : 0;
}

// Rounds down and saturates, because converting an out-of-range double to int32_t is undefined:
// 12.9 gives 12, -0.5 gives 0, and 3000000000.0 gives 2147483647.
int32_t WholeCoins(const double amount) {
	const double whole = std::floor(amount);
	if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
		return std::numeric_limits<int32_t>::max();
	}
	return whole <= 0.0 ? 0 : static_cast<int32_t>(whole);
}
} // namespace

void CoinManager::EarnDiscreetCurrency(const int32_t amount) {
	Quennel::GameTemplate::Coins::Gain(amount);
}

void CoinManager::EarnCoins(const double value, const SpawnCoinType spawnType,
                            const std::optional<Engine::Vector3> worldPosition) {
	const int type = static_cast<int>(spawnType);
	// The enum value indexes the authored counts. A value outside the array counts as zero
	// sprites, which leads to the direct credit below.
	const int count = type >= 0 && type < static_cast<int>(m_SpawnCoinsCount.size())
	                      ? m_SpawnCoinsCount[static_cast<std::size_t>(type)]
	                      : 0;
	if (count <= 0) {
		Debug::LogWarningCat(TAG, " Burst type ", type, " has no sprites, ", value, " coins credited at once");
		Credit(value);
		return;
	}
	Burst(count, value, worldPosition.value_or(SpawnPoint()), TAG);
}

void CoinManager::InstantiateCurrency(const int32_t amount, const SpawnCoinType spawnType, const bool /*bigGain*/,
                                      const std::optional<Engine::Vector3> worldPosition) {
	EarnCoins(amount, spawnType, worldPosition);
}

CoinManager::SpawnCoinType CoinManager::GetSpawnCoinTypeWithObjectiveIndex(const int32_t index,
                                                                           const int32_t maxIndex) {
	constexpr SpawnCoinType VALUES[] = {SpawnCoinType::Small, SpawnCoinType::Medium, SpawnCoinType::Big,
	                                    SpawnCoinType::Huge};
	// A single objective would make the divisor below zero, so it takes the largest burst at once.
	if (maxIndex == 1) {
		return SpawnCoinType::Huge;
	}
	// Single precision on purpose: the thresholds must fall exactly where they always have.
	const float ratio = static_cast<float>(index) / static_cast<float>(maxIndex - 1);
	const float step = 1.0f / 3.0f;
	float accumulator = 0.0f;
	// Picks the first size whose threshold (0, 1/3, 2/3, 1) reaches the ratio. With maxIndex 5,
	// index 0 gives Small, index 1 (0.25) Medium, index 2 (0.5) Big and index 3 (0.75) Huge.
	for (const SpawnCoinType value : VALUES) {
		if (accumulator >= ratio) {
			return value;
		}
		accumulator += step;
	}
	// Reached when the ratio exceeds the last threshold, as with an index beyond maxIndex - 1.
	return SpawnCoinType::Huge;
}

void CoinManager::FromJson(const Engine::Json& json, CoinManager& manager) {
	if (const Engine::Json* const counts = json.Find("m_SpawnCoinsCount"); counts != nullptr && counts->IsArray()) {
		std::size_t i = 0;
		for (const Engine::Json& count : counts->Elements()) {
			// Elements beyond the fixed array are ignored; slots the list does not reach keep
			// their current counts.
			if (i < manager.m_SpawnCoinsCount.size()) {
				manager.m_SpawnCoinsCount[i++] = count.AsInt(0);
			}
		}
	}
}

void CoinManager::Start() {
	Currency::Start();
	m_CoinsChanged = Quennel::GameTemplate::Coins::onChanged.Subscribe([this](int32_t) { OnCoinsChanged(); });
	m_CurrentMoney = RecordCoins();
	if (Tarvo::Widgets::CountingText* const text = m_CountingMoney.Get()) {
		text->SetValue(m_CurrentMoney);
	}
}

void CoinManager::SpriteBurstSpawner_OnSpriteReachedDestination(const double share) {
	// The share may already have been credited ahead by a save; what is left can be zero, and then
	// Coins is not called.
	const double credit = ShareToCredit(share);
	if (credit > 0.0) {
		Credit(credit);
	}
}

void CoinManager::Credit(const double amount) {
	// Without a record the amount is dropped with a warning, not kept for later.
	if (Quennel::SaveSystem::Save::Current() == nullptr) {
		Debug::LogWarningCat(TAG, " No record to credit ", amount, " coins to");
		return;
	}
	Quennel::GameTemplate::Coins::Gain(WholeCoins(amount));
}

void CoinManager::OnCoinsChanged() {
	m_CurrentMoney = RecordCoins();
	CountTo(m_CurrentMoney);
	BumpAnimation();
}
} // namespace Mirrowick::Brenk
