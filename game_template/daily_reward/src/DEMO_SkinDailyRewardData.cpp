/*
 * Claims a skin by logging a warning, or passes the claim to the fallback reward when the skin is
 * unavailable.
 */
#include "game_template/daily_reward/DEMO_SkinDailyRewardData.h"

#include "foundations/core/Debug.h"

namespace Quennel::DailyRewardSystem {
void DEMO_SkinDailyRewardData::Claim(const bool withAd, Engine::Transform& transform) const {
	// With no fallback set, even an unavailable skin logs its own claim.
	if (!Available() && m_SafeDailyRewardData != nullptr) {
		m_SafeDailyRewardData->Claim(withAd, transform);
		return;
	}
	Debug::LogWarning("<color=red> Daily Reward System: Skin claimed! </color>");
}
} // namespace Quennel::DailyRewardSystem
