#pragma once

#include "game_template/daily_reward/BaseDailyRewardData.h"

#include "engine/json/Json.h"

#include <string_view>

namespace Mirrowick::Brenk {
/// The game's coin day of the daily-reward calendar: a Medium coin burst from the day box.
class CurrencyDailyRewardData : public Quennel::DailyRewardSystem::BaseDailyRewardData {
public:
	static constexpr std::string_view ASSET_MENU = "DataAssets/DailyRewardSystem/Brenk_CurrencyDailyReward";
	static constexpr std::string_view FILE_NAME = "Brenk_CurrencyDailyReward_";

	/// Plays Button_Open then ChestRoom_Opening, then bursts m_Value coins (times m_MultiplierValue with the ad)
	/// from the day box to the coin counter; without a coin counter they are credited at once, with a warning.
	void Claim(bool withAd, Engine::Transform& transform) const override;
};
} // namespace Mirrowick::Brenk
