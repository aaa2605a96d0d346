#include "game_template/daily_reward/BaseDailyRewardData.h"

#include "foundations/core/Debug.h"

#include <unordered_set>

namespace Quennel::DailyRewardSystem {
const BaseDailyRewardData& BaseDailyRewardData::GetDailyRewardData() const {
	std::unordered_set<const BaseDailyRewardData*> visited;
	for (const BaseDailyRewardData* asset = this; asset != nullptr && visited.insert(asset).second;
	     asset = asset->m_SafeDailyRewardData) {
		if (asset->Available()) {
			return *asset;
		}
	}
	// Walking on would never end; the day's own asset keeps the calendar usable.
	Debug::LogError("[DailyReward] No available reward in the fallback chain; the day's own reward is used");
	return *this;
}
} // namespace Quennel::DailyRewardSystem
