/*
 * Gives a reward's label: the override text if there is one, otherwise the value.
 */
#include "game_template/daily_reward/RewardData.h"

namespace Quennel::DailyRewardSystem {
std::string RewardData::GetText() const {
	return m_OverrideText.empty() ? std::to_string(m_Value) : m_OverrideText;
}
} // namespace Quennel::DailyRewardSystem
