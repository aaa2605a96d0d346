/*
 * Hands each box its 0-based day from the window that holds the next claim.
 */
#include "game_template/daily_reward/DailyBoxManager.h"

#include "game_template/save_system/BaseData.h"

#include "foundations/core/Debug.h"

namespace Quennel::DailyRewardSystem {
bool DailyBoxManager::Initialization() {
	const int32_t count = static_cast<int32_t>(m_DailyBoxes.size());
	if (count == 0) {
		Debug::LogError("[DailyReward] The panel has no day boxes", this);
		return false;
	}
	const int32_t claimed = SaveSystem::BaseData::Instance().dayRewardClaimedCount;
	// Integer division drops the partly claimed window: with 7 boxes, 5 claims give base 0 and 7
	// claims give base 7.
	const int32_t base = count * (claimed / count);
	for (int32_t i = 0; i < count; ++i) {
		if (DailyBox* const box = m_DailyBoxes[static_cast<size_t>(i)].Get()) {
			box->Initialization(base + i);
		}
	}
	return true;
}
} // namespace Quennel::DailyRewardSystem
