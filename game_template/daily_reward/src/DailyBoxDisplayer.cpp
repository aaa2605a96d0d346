/*
 * Writes a day's number, picture and text into the box's UI. Each live entry of the image and text
 * lists gets the same value, and a handle that resolves to nothing is skipped, so a box may lack
 * some of these parts.
 */
#include "game_template/daily_reward/DailyBoxDisplayer.h"

#include "NumberLabel.h"

namespace Quennel::DailyRewardSystem {
void DailyBoxDisplayer::Initialization(const int32_t dayValue, const std::string_view sprite,
                                       const std::string_view text) {
	SetDayValue(dayValue);
	SetRewardImage(sprite);
	SetRewardText(text);
}

void DailyBoxDisplayer::SetDayValue(const int32_t dayValue) {
	if (Engine::Text* const label = m_DayText.Get()) {
		// The number is put into the localized text, or follows a fixed prefix when the scene has
		// no localization engine.
		Detail::SetNumberLabel(*label, LOCALIZATION_DAY_PATH, DAILY_DAY_PREFIX, dayValue);
	}
}

void DailyBoxDisplayer::SetRewardImage(const std::string_view sprite) {
	for (const Engine::Handle<Engine::Image>& image : m_RewardImages) {
		if (Engine::Image* const live = image.Get()) {
			live->SetSprite(sprite);
		}
	}
}

void DailyBoxDisplayer::SetRewardText(const std::string_view text) {
	for (const Engine::Handle<Engine::Text>& label : m_RewardTexts) {
		if (Engine::Text* const live = label.Get()) {
			live->SetText(text);
		}
	}
}
} // namespace Quennel::DailyRewardSystem
