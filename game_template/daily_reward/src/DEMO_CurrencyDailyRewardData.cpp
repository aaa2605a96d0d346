/*
 * Stands in for a currency reward: claiming it only logs a warning and leaves both arguments
 * unused.
 */
#include "game_template/daily_reward/DEMO_CurrencyDailyRewardData.h"

#include "foundations/core/Debug.h"

namespace Quennel::DailyRewardSystem {
void DEMO_CurrencyDailyRewardData::Claim(bool /*withAd*/, Engine::Transform& /*transform*/) const {
	Debug::LogWarning("<color=red> Daily Reward System: Currency claimed! </color>");
}
} // namespace Quennel::DailyRewardSystem
