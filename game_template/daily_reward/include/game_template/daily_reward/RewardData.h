#pragma once

#include <cstdint>
#include <string>

namespace Quennel::DailyRewardSystem {
/// What one day of the calendar gives and how it is shown.
struct RewardData {
	/// The picture's sprite resource name.
	std::string m_Sprite;
	int32_t m_Value = 0;
	std::string m_OverrideText;
	/// The rewarded-ad button is offered for this day.
	bool m_CanCollectWithAd = false;
	/// Factor of the reward collected with an ad.
	int32_t m_MultiplierValue = 0;

	/// The override text when not empty, else the value in decimal.
	[[nodiscard]] std::string GetText() const;
};
} // namespace Quennel::DailyRewardSystem
