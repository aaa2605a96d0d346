#pragma once

#include "game_template/daily_reward/BaseDailyRewardData.h"

#include <string_view>

namespace Quennel::DailyRewardSystem {
/// The calendar demo's skin day: forwards the claim to its fallback while not available.
class DEMO_SkinDailyRewardData : public BaseDailyRewardData {
public:
	static constexpr std::string_view ASSET_MENU = "DataAssets/DailyRewardSystem/DEMO_SkinDailyReward";
	static constexpr std::string_view FILE_NAME = "DEMO_SkinDailyReward_";

	[[nodiscard]] bool Available() const override { return true; }
	void Claim(bool withAd, Engine::Transform& transform) const override;
};
} // namespace Quennel::DailyRewardSystem
