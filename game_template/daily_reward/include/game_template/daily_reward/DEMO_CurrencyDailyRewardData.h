#pragma once

#include "game_template/daily_reward/BaseDailyRewardData.h"

#include <string_view>

namespace Quennel::DailyRewardSystem {
/// The calendar demo's coin day: a claim only says so in the log.
class DEMO_CurrencyDailyRewardData : public BaseDailyRewardData {
public:
	static constexpr std::string_view ASSET_MENU = "DataAssets/DailyRewardSystem/DEMO_CurrencyDailyReward";
	static constexpr std::string_view FILE_NAME = "DEMO_CurrencyDailyReward_";

	void Claim(bool withAd, Engine::Transform& transform) const override;
};
} // namespace Quennel::DailyRewardSystem
