#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quennel::DailyRewardSystem {
/// The labels and pictures of one day box.
class DailyBoxDisplayer : public Engine::Behaviour {
public:
	static constexpr std::string_view LOCALIZATION_DAY_PATH = "UI/Menu/DailyReward/Day";
	static constexpr std::string_view DAILY_DAY_PREFIX = "DAY ";

	Engine::Handle<Engine::Text> m_DayText;
	std::vector<Engine::Handle<Engine::Text>> m_RewardTexts;
	std::vector<Engine::Handle<Engine::Image>> m_RewardImages;

	void Initialization(int32_t dayValue, std::string_view sprite, std::string_view text);
	/// The localized day text in upper case with "X" = dayValue when the scene has a localization engine, else
	/// "DAY " and the number.
	void SetDayValue(int32_t dayValue);
	void SetRewardImage(std::string_view sprite);
	void SetRewardText(std::string_view text);
};
} // namespace Quennel::DailyRewardSystem
