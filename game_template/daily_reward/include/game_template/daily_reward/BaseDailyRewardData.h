#pragma once

#include "game_template/daily_reward/RewardData.h"

namespace Engine {
class Transform;
}

namespace Quennel::DailyRewardSystem {
/// One day's reward, authored as data; an unavailable one is shown and claimed through its fallback chain. Assets are
/// owned by whoever loaded them and outlive the boxes that point at them.
class BaseDailyRewardData {
public:
	BaseDailyRewardData() = default;
	BaseDailyRewardData(const BaseDailyRewardData&) = default;
	BaseDailyRewardData& operator=(const BaseDailyRewardData&) = default;
	virtual ~BaseDailyRewardData() = default;

	DailyRewardSystem::RewardData m_RewardData;
	/// Shown and claimed while this one is not available.
	const BaseDailyRewardData* m_SafeDailyRewardData = nullptr;

	/// A copy of m_RewardData.
	[[nodiscard]] DailyRewardSystem::RewardData RewardData() const { return m_RewardData; }
	/// The first available asset of this, its fallback, the fallback's fallback, ...; when the chain ends or loops
	/// without one, this asset, with an error line.
	[[nodiscard]] const BaseDailyRewardData& GetDailyRewardData() const;

	[[nodiscard]] virtual bool Available() const { return true; }
	/// Gives the reward; transform is the day box's, a position for effects.
	virtual void Claim(bool withAd, Engine::Transform& transform) const = 0;
};
} // namespace Quennel::DailyRewardSystem
