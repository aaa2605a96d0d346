#pragma once

#include "game/brenk/Currency.h"

#include "engine/core/ComponentSubscription.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Mirrowick::Brenk {
/// The coin counter: shows the record's balance, counting to each new one, and credits coin bursts share by share
/// through the coin wallet as their sprites land. Main thread only.
class CoinManager : public Currency {
public:
	enum class SpawnCoinType { Small = 0, Medium = 1, Big = 2, Huge = 3 };

	/// Sprites of a burst per SpawnCoinType; each at least 1 (a 0 credits its bursts at once, with a warning).
	std::array<int32_t, 4> m_SpawnCoinsCount{5, 10, 15, 20};
	/// The balance last given to the counter.
	int32_t m_CurrentMoney = 0;

	/// Credits amount at once; no burst.
	void EarnDiscreetCurrency(int32_t amount);
	/// Credits value through a burst of the type's sprites from worldPosition (used unchanged) or m_SpawnPosition.
	/// A type outside Small..Huge, or a sprite count of 0, credits value at once with a warning.
	void EarnCoins(double value, SpawnCoinType spawnType, std::optional<Engine::Vector3> worldPosition = std::nullopt);
	/// Exactly EarnCoins; bigGain changes nothing.
	void InstantiateCurrency(int32_t amount, SpawnCoinType spawnType, bool bigGain,
	                         std::optional<Engine::Vector3> worldPosition = std::nullopt);
	/// The burst size of objective index out of maxIndex: Small, Medium, Big, Huge spread evenly; Huge for a
	/// maxIndex of 1.
	[[nodiscard]] static SpawnCoinType GetSpawnCoinTypeWithObjectiveIndex(int32_t index, int32_t maxIndex);

	static void FromJson(const Engine::Json& json, CoinManager& manager);
	[[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return CloneAs(*this); }

protected:
	void Start() override;
	void SpriteBurstSpawner_OnSpriteReachedDestination(double share) override;
	void Credit(double amount) override;

private:
	void OnCoinsChanged();

	Engine::ComponentSubscription m_CoinsChanged;
};
} // namespace Mirrowick::Brenk
